/*
 * Covers the trial money, financial gold and red packet screens, which are reached from the
 * account tab after signing in. The paging journeys scroll a list past its end and compare the
 * page numbers requested with the rows held by its pager. Others check that each list loads when
 * it comes into view, that a double tap acts once, and that a screen reader hears only the list on
 * display.
 */
#include "support/AppTest.h"

#include "rewards/gold/FinancialGoldEarnRecordVC.h"
#include "rewards/gold/FinancialGoldInvestRecordVC.h"
#include "rewards/gold/FinancialGoldVC.h"
#include "rewards/packets/MyRedPacketView.h"
#include "rewards/trial/ExperienceGoldView.h"
#include "support/EntrySteps.h"
#include "support/WebSteps.h"

using namespace sandbox;
using RewardsJourney = AppTest;

namespace {

void openFromAccount(const QString& entry)
{
    launch();
    signInThroughScreens();
    tap("账户");
    tap(entry);
}

/// Turns the wheel until the list has ended, and once more. Answers the pages that were asked for.
QStringList pageThrough(View* list, const QString& action, const QString& pageKey)
{
    // Six turns are more than the three pages need, so a request beyond the end would appear as an
    // extra page number. The page key is a parameter because the screens name it differently,
    // \"page\" or \"p\".
    for (int turn = 0; turn < 6; ++turn)
        wheel(list, 60);
    QStringList pages;
    for (const Request& request : sent(action)) {
        EXPECT_EQ(request["pagesize"], "10");
        pages << request[pageKey];
    }
    return pages;
}

} // namespace

TEST_F(RewardsJourney, BothTrialMoneyListsPage)
{
    openFromAccount("体验金");
    auto* page = onScreen<ExperienceGoldView>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(sees("5000.00"));
    EXPECT_TRUE(sees("使用中"));
    EXPECT_EQ(pageThrough(page->acquireContentView, "MyTyjBonus/getMyBonusList", "page"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(page->acquireContentView->pager.size(), 23);
    // The second list must not load before it is brought into view.
    EXPECT_TRUE(sent("MyTyjBonus/getMyTyjBonusRecord").isEmpty());

    // A leftward drag across the screen moves from the acquired list to the used one.
    dragThrough({{300, 560}, {180, 560}, {60, 560}});
    EXPECT_TRUE(sees("待收收益(元):"));
    // Two full pages: only the empty third tells that the list has ended.
    EXPECT_EQ(pageThrough(page->useContentView, "MyTyjBonus/getMyTyjBonusRecord", "page"),
              QStringList({"1", "2", "3"}));
    EXPECT_EQ(page->useContentView->pager.size(), 20);
    EXPECT_FALSE(sees("待收收益(元):"));

    // Dragging back reloads the first list from page 1, so its pager falls from 23 rows to 10.
    dragThrough({{60, 560}, {180, 560}, {300, 560}});
    EXPECT_EQ(page->acquireContentView->pager.size(), 10);
    EXPECT_TRUE(sees("体验金(元):"));

    tap("使用记录");
    EXPECT_TRUE(sees("待收收益(元):"));
    // Three requests came from paging above and the fourth from this return to the list.
    EXPECT_EQ(sent("MyTyjBonus/getMyTyjBonusRecord").size(), 4);

    tap("体验金规则");
    EXPECT_TRUE(showsPage("tyjSqa"));
}

TEST_F(RewardsJourney, AScreenReaderHearsTheTrialMoneyListInView)
{
    openFromAccount("体验金");
    const ScreenReader reader;
    EXPECT_TRUE(reader.hearsName("获得记录"));
    EXPECT_TRUE(reader.hearsName("体验金(元):"));
    // Each list's pull header waits above it, under the tabs.
    EXPECT_FALSE(reader.hearsName("下拉可以刷新"));

    tap("使用记录");
    EXPECT_TRUE(reader.hearsName("待收收益(元):"));
    // The other list has moved out beside this one.
    EXPECT_FALSE(reader.hearsName("体验金(元):"));
    EXPECT_FALSE(reader.hearsName("下拉可以刷新"));
}

TEST_F(RewardsJourney, ExtractingRaisesTheBalanceOnce)
{
    openFromAccount("体验金");
    const Fen before = world().demoUser().balance;
    // Taken before the extraction, as the amount on offer turns to 0.00 afterwards. The gain in
    // the balance is later looked up among these texts.
    const QStringList shown = visibleTexts();
    doubleTap("立即提取到账户");
    EXPECT_TRUE(sees("收益提取成功!"));
    tap("确认");
    const Fen gain = world().demoUser().balance - before;
    EXPECT_GT(gain, 0);
    EXPECT_TRUE(shown.contains(plain(gain) + " 元"));
    EXPECT_TRUE(visibleTexts().contains("0.00 元"));

    tap("返回");
    EXPECT_TRUE(sees(grouped(before + gain)));
    tap("体验金");
    EXPECT_FALSE(findView("立即提取到账户")->isEnabled());
    EXPECT_EQ(sent("MyTyjBonus/ReceiveBonus").size(), 1);
}

TEST_F(RewardsJourney, TheFinancialGoldOpensBesideTheTrialMoneyWithBothItsLists)
{
    openFromAccount("专享理财金");
    ASSERT_TRUE(topScreen<FinancialGoldVC>());
    // Counted here and again at the end: opening the two lists must not fetch the summary a second
    // time.
    EXPECT_EQ(sent("MyTyjBonus/myTyjBonus").size(), 1);
    const QStringList summary = visibleTexts();
    EXPECT_THAT(summary, testing::IsSupersetOf({"我的理财金(元):", "投资记录(元):", "可提取收益(元):", "提取收益"}));

    tap("我的理财金(元):");
    ASSERT_TRUE(topScreen<FinancialGoldEarnRecordVC>());
    EXPECT_EQ(lastSent("MyTyjBonus/getMyBonusList")["p"], "1");
    EXPECT_EQ(lastSent("MyTyjBonus/getMyBonusList")["pagesize"], "10");
    EXPECT_TRUE(sees("邀请好友"));
    EXPECT_TRUE(sees("使用中"));
    // The bottom bar shows the gold held, as the summary had it.
    const QStringList held = visibleTexts().filter(QRegularExpression("^[1-9][0-9]*\\.[0-9]{2}$"));
    ASSERT_FALSE(held.isEmpty());
    EXPECT_TRUE(summary.contains(held.first()));

    tap("返回");
    tap("投资记录(元):");
    ASSERT_TRUE(topScreen<FinancialGoldInvestRecordVC>());
    EXPECT_EQ(lastSent("MyTyjBonus/getMyTyjBonusRecord")["p"], "1");
    EXPECT_TRUE(sees("投资项目"));
    EXPECT_TRUE(sees("收益已发放"));
    EXPECT_TRUE(sees("待收收益(元):"));
    EXPECT_EQ(sent("MyTyjBonus/myTyjBonus").size(), 1);
}

TEST_F(RewardsJourney, RedPacketRecordsPageAndShowRules)
{
    openFromAccount("我的奖励");
    ASSERT_TRUE(showsElement("rewardHistory"));
    tapInPage("rewardHistory");
    ASSERT_TRUE(eventually([] { return sees("会员回馈红包"); }));
    EXPECT_EQ(topScreen()->title(), "历史流水记录");

    // The second tap must neither fetch the rules again nor open a second sheet, as one close has
    // to remove them.
    doubleTap("查看");
    EXPECT_EQ(sent("MyBonus/getBonusRule").size(), 1);
    EXPECT_TRUE(sees("单笔投资满1000元可抵扣"));
    // A tap at the screen's edge leaves the rules open; only the close button dismisses them.
    tapAt({5, 100});
    EXPECT_TRUE(sees("使用规则"));
    tap("关闭");
    EXPECT_FALSE(sees("使用规则"));

    auto* list = onScreen<MyRedPacketView>();
    EXPECT_EQ(pageThrough(list, "MyBonus/getMyBonusList", "p"), QStringList({"1", "2", "3"}));
    // Two full pages of 10 and a last one of 2.
    EXPECT_EQ(list->pager.size(), 22);
}
