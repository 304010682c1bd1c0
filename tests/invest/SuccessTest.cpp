/*
 * Covers what follows a successful investment: the red packet won by shaking, the activity page,
 * the gift to share and the buttons that lead on. What the success screen offers is set in
 * world().offers before invest runs the purchase. The tests then tap through the offers and count
 * requests, so that a prize or a share text is not asked for twice.
 */
#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/web/NewproductWebViewController.h"
#include "invest/success/InvestSuccessVC.h"
#include "invest/success/RedPacketShareViewController.h"
#include "invest/success/ShareGiftView.h"
#include "platform/WebView.h"
#include "support/Investing.h"

#include <QClipboard>

namespace {

using InvestSuccess = AppTest;
constexpr auto claim = "Shake/getSharkBonusNum";

void invest()
{
    stageInvestBar();
    askToInvest("100");
    enterPayPassword();
}

} // namespace

TEST_F(InvestSuccess, ARedPacketCanBeGivenUpReopenedAndWonOnce)
{
    world().offers.activityPage = true;
    invest();
    tap("关闭");
    tapAt({20, 100});
    tap("忍痛放弃");
    EXPECT_FALSE(sees("摇一摇"));
    // Giving up must not use the claim, which is why the packet can be opened again below.
    EXPECT_THAT(sent(claim), testing::IsEmpty());

    service().script(claim, Fault::answer(Reply::refused("稍后再试")));
    tap("打开红包");
    tap("摇一摇");
    // After the refusal a further shake claims nothing; the packet has to be closed and taken up
    // again first.
    tap("摇一摇");
    EXPECT_EQ(sent(claim).size(), 1);
    tap("关闭");
    tap("抓住机会");
    doubleTap("摇一摇");
    EXPECT_EQ(sent(claim).size(), 2);
    ASSERT_TRUE(topScreen<RedPacketShareViewController>());
    // One "rocksong" for each of the two claims, although the button was tapped four times, and
    // one more sound at the end.
    EXPECT_EQ(outsideLog.sounds, QStringList({"rocksong", "rocksong", "Private"}));

    tap("返回");
    tap("离开");
    // A packet that was won cannot be opened again.
    EXPECT_FALSE(findView("打开红包")->isEnabled());
    EXPECT_FALSE(sees("立即投资"));
}

TEST_F(InvestSuccess, TheRedPacketsShareTextsAreFetchedOnce)
{
    invest();
    tap("摇一摇");
    tap("返回");
    tap("分享");
    tap("取消");
    // The page's own link asks for sharing a second time, and the texts fetched for the button
    // must serve it too. Navigation inside the page is asynchronous, hence the wait.
    runScript(onScreen<WebView>(), "location.href = '/app/toShare'; ''");
    EXPECT_TRUE(eventually([] { return bool(sees("分享到")); }));
    EXPECT_EQ(sent("Share/shareSharkBonus").size(), 1);
}

TEST_F(InvestSuccess, WithoutAShakeTheActivityPageOpensOverIt)
{
    world().offers = {.shake = false, .activityPage = true};
    invest();
    ASSERT_TRUE(topScreen<NewproductWebViewController>());
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.contains("/#/activity/1?device=1&deviceId="));
    tap("返回");
    EXPECT_TRUE(sees("投资成功!"));
    EXPECT_FALSE(sees("立即投资"));
}

TEST_F(InvestSuccess, TheGiftIsSharedAndClosesOnlyWhenConfirmed)
{
    world().offers = {.shake = false, .gift = true};
    invest();
    tap("分 享");
    tap("QQ");
    // Sharing to QQ is checked through the clipboard, where the text is left for the user.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("分你一个红包"));
    tap("关闭");
    tap("取消");
    EXPECT_TRUE(onScreen<ShareGiftView>());
    tap("关闭");
    tap("确定");
    EXPECT_FALSE(onScreen<ShareGiftView>());
}

TEST_F(InvestSuccess, AnAcceptedCommitIsASuccessWhateverItsData)
{
    // The data is a bare string where an object would be usual. The money has been taken by then,
    // so odd data must not turn the result into a failure.
    service().script("Invest/pbuyN", Fault::answer(Reply::ok("done")));
    invest();
    EXPECT_TRUE(sees("投资成功!"));
    EXPECT_TRUE(outsideLog.attributionEvents.join(' ').contains("invest"));
}

TEST_F(InvestSuccess, ItsButtonsLeadOn)
{
    // Marks a screen that buying should return to, which the last part of the test puts beneath
    // the success screen.
    struct PlanList : BaseVC, InvestReturnPoint { };
    signIn();
    HomeTabBarController* shell = AppDelegate::shared().tabShell();
    const struct {
        int from;
        const char* button;
        int to;
    } cases[] = {{0, "继续投资", 0}, {2, "继续投资", 1}, {0, "查看账户", 1}};
    for (const auto& [from, button, to] : cases) {
        shell->setSelectedIndex(from);
        stage();
        open(new InvestSuccessVC({}));
        tap(button);
        EXPECT_EQ(shell->selectedIndex(), to);
        // The tab that was left must be back at its root, or the user would find the finished
        // purchase there later.
        EXPECT_EQ(shell->stackAt(from)->viewControllers().size(), 1);
    }

    open(new PlanList);
    stage();
    open(new InvestSuccessVC({}));
    tap("继续投资");
    EXPECT_TRUE(topScreen<PlanList>());
}
