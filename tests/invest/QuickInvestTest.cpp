/*
 * Follows an investment made from the quick popup, from its limits and the typed amount through
 * the password to the success screen. The other tests leave the popup without buying, or meet a
 * recharge offer in its place when the balance is low.
 */
#include "invest/success/InvestSuccessVC.h"
#include "support/Investing.h"
#include "ui/Keypad.h"

using namespace sandbox;
using QuickInvesting = AppTest;

TEST_F(QuickInvesting, GoesFromThePopupToTheSuccessScreenOnce)
{
    stageQuickInvest(rewardRateProjectId);
    for (const char* text : {"Queltra:期限6个月", "1000-20000", "20000"})
        EXPECT_TRUE(sees(text));
    askToInvest("");
    EXPECT_TRUE(sees("投资金额不能为空"));
    tap("确定");
    typeKeys("2000");
    doubleTap("立即投资");
    // The double tap must ask once; a second request could open a second payment.
    EXPECT_EQ(sent("Appoint/is_trigger_tips").size(), 1);

    enterPayPassword();
    EXPECT_TRUE(topScreen<InvestSuccessVC>());
    ASSERT_EQ(sent("Invest/pbuyN").size(), 1);
    EXPECT_EQ(lastSent("Invest/pbuyN")["deviceid"], env().device.advertisingId);
    // 50,000 less 1,980: the 2,000 typed cost 20 less through the reward.
    EXPECT_EQ(world().demoUser().balance, 48'020_yuan);
}

TEST_F(QuickInvesting, ClosingThePopupAsksNothing)
{
    for (const bool byKey : {true, false}) {
        stageQuickInvest();
        tap("预期年化收益率");
        EXPECT_TRUE(onScreen<ConvenientInvestView>());
        byKey ? tap("收起键盘") : tapAt({100, 100});
        EXPECT_FALSE(onScreen<ConvenientInvestView>() || onScreen<Keypad>());
    }
    // Counts over both rounds, so neither way of closing may send the question.
    EXPECT_THAT(sent("Appoint/is_trigger_tips"), testing::IsEmpty());
}

TEST_F(QuickInvesting, ALowBalanceOffersARechargeInPlaceOfThePopup)
{
    signIn(lowBalanceMobile);
    stageQuickInvest();
    EXPECT_TRUE(sees("去充值"));
    tap("再看看");
    EXPECT_FALSE(onScreen<ConvenientInvestView>());
}
