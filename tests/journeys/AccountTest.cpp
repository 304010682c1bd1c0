/*
 * Walks through the account tab as a user would: its totals and dots, recharging, withdrawing, the
 * records of money moved and the breakdown popups. Steps go through visible texts, and results are
 * compared with the simulated world's own holdings or with the requests the service logged. Since
 * the log covers a whole test, it is cleared just before a step whose requests matter. Several
 * tests hold a reply and release it later, to see what a late answer does to a screen that has
 * moved on.
 */
#include "account/extras/BreakdownPopup.h"
#include "account/history/ExtractMoneyListVC.h"
#include "account/history/IncomeViewController.h"
#include "account/tab/WealthHomeController.h"
#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "support/AccountSteps.h"
#include "support/AppTest.h"
#include "support/EntrySteps.h"
#include "support/WebSteps.h"

using namespace sandbox;
using testing::ElementsAre;
using Account = AppTest;

namespace {

HomeTabBarController* shell()
{
    return AppDelegate::shared().tabShell();
}

// Collects the titles of the menu rows whose dot is visible. They are sorted so that expectations
// do not depend on the order in which the cells are found.
QStringList dottedItems()
{
    QStringList titles;
    for (WealthHomeTableViewCell* cell : appWindow()->findAll<WealthHomeTableViewCell>()) {
        if (cell->messageImg->isVisible())
            titles << cell->leftTittleLabel->text();
    }
    titles.sort();
    return titles;
}

/// The service's requests since the log was last cleared, as "PayAccount/fundRecordIndex".
QStringList actionsSent()
{
    QStringList actions;
    for (const sandbox::Request& request : service().log()) {
        // The prefix is nine characters long, so "/Mobile2/PayAccount/fundRecordIndex" becomes
        // "PayAccount/fundRecordIndex". Requests with another prefix are left out.
        if (request.path.startsWith("/Mobile2/"))
            actions << request.path.mid(9);
    }
    return actions;
}

// Taps back at most five times, so a screen that cannot be left fails the test and does not loop
// for ever. The assertion returns from this helper alone; the calling test runs on.
void backToTheTab()
{
    for (int step = 0; step < 5 && !topScreen<WealthHomeController>(); ++step)
        tap("返回");
    ASSERT_NE(topScreen<WealthHomeController>(), nullptr);
}

} // namespace

TEST_F(Account, showsTheMoneyAndClearsADotWhenItsEntryIsOpened)
{
    signInThroughScreens();
    tap("账户");
    const Holdings holdings = world().holdingsOf(world().demoUser());
    const WealthHomeSecondPartView* totals = onScreen<WealthHomeSecondPartView>();
    advance(100ms); // a figure that counted up would be under way now
    EXPECT_TRUE(sees("50,000.00"));
    EXPECT_EQ(totals->canUseAsset->text(), grouped(holdings.principalDue));
    EXPECT_EQ(totals->monthProfit->text(), grouped(holdings.interestDue));
    // Net assets are the cash plus the principal still owed to the user. The total profit below
    // likewise adds interest still due to interest already earned.
    EXPECT_EQ(totals->freezenAsset->text(), grouped(50'000_yuan + holdings.principalDue));
    EXPECT_EQ(totals->totalProfit->text(), grouped(holdings.interestDue + holdings.interestEarned));
    EXPECT_TRUE(sees("月待回款" + grouped(holdings.dueThisMonth) + "元"));
    EXPECT_THAT(dottedItems(), ElementsAre("体验金", "我的奖励"));
    EXPECT_EQ(shell()->badge(HomeTabBarController::Account), "3");

    tap("我的奖励");
    EXPECT_TRUE(eventually([] { return inPage("location.hash").startsWith("#/myReward"); }));
    topScreen()->pop();
    settle();
    EXPECT_THAT(dottedItems(), ElementsAre("体验金"));
    // The badge falls from 3 to 1, so opening the rewards took away the two they had counted for.
    EXPECT_EQ(shell()->badge(HomeTabBarController::Account), "1");
}

TEST_F(Account, theMenuLeadsToTheOtherFeaturesAndBack)
{
    signInThroughScreens();
    tap("账户");
    for (const char* entry : {"投资记录", "邀请好友", "体验金", "消息", "个人中心"}) {
        wheel(onScreen<WealthHomeTableViewCell>(), -30);
        tap(entry);
        EXPECT_EQ(topScreen<WealthHomeController>(), nullptr) << entry;
        tap("返回");
        ASSERT_NE(topScreen<WealthHomeController>(), nullptr) << entry;
    }
    // The visit to 体验金 cleared its dot; the rewards were not visited and keep theirs.
    EXPECT_THAT(dottedItems(), ElementsAre("我的奖励"));
}

TEST_F(Account, aRechargeOnTheWebPageRaisesTheBalance)
{
    openAccountTab();
    tap("充值");
    ASSERT_TRUE(showsPage("addBank"));
    inPage("document.getElementById('amount').value = '1200.50'");
    tapInPage("submit");
    // Waits until the service has booked the money. Going back sooner could show the tab a balance
    // read before the recharge.
    ASSERT_TRUE(eventually([] { return world().demoUser().balance != 50'000_yuan; }));
    for (int step = 0; step < 3 && !topScreen<WealthHomeController>(); ++step)
        tap("返回");
    EXPECT_TRUE(sees("51,200.50"));
}

TEST_F(Account, withdrawingNeedsARealNameAndThenAPayPassword)
{
    openWithdrawal(unverifiedMobile);
    EXPECT_TRUE(sees("充值成功后系统自动进行实名认证!"));
    tap("现在去充值");
    ASSERT_TRUE(showsPage("addBank"));
    tap("返回");

    // The name is set in the simulated world, not on the screen, so the app learns of it by asking
    // for the profile again.
    world().findUser(unverifiedMobile)->realName = "何新";
    outside().reminders.schedule({now().addSecs(600), "开标"});
    doubleTap("提现");
    // One request for the first attempt and one for the double tap, which must not open the next
    // step twice.
    EXPECT_EQ(sent("User/userInfo").size(), 2);
    tap("马上设置");
    // Going on to set a pay password drops the scheduled reminder, and the screen for it is
    // presented over the others, not pushed.
    EXPECT_TRUE(outside().reminders.scheduled().isEmpty());
    EXPECT_NE(topScreen()->presentingViewController(), nullptr);
    EXPECT_TRUE(sent("PayAccount/getCashoutFundList").isEmpty());
}

TEST_F(Account, aLateProfileOpensNothingOverAnotherScreen)
{
    openAccountTab();
    // Holds the profile that a withdrawal waits for, so that the user can open another screen
    // first. Its late arrival must not put the withdrawal on top.
    service().script("User/userInfo", Fault::hang());
    tap("提现");
    tap("资金记录");
    service().release();
    settle();
    EXPECT_EQ(topScreen()->title(), "资金记录");
}

TEST_F(Account, afterALogOutItShowsNoFiguresAndLeadsHome)
{
    openAccountTab();
    tap("资金记录");
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::outlogin);
    service().script("User/account", Fault::answer(Reply::refused("请登入")));
    // Taken while the tab is still at hand: the app moves to the home tab, after which a search of
    // the screen would not reach these labels.
    View* page = shell()->wealthCtr->view();
    tap("返回");
    advance(1ms);
    EXPECT_EQ(shell()->selectedIndex(), HomeTabBarController::Home);
    EXPECT_FALSE(sees("请登入"));
    for (const Label* label : page->findAll<Label>())
        EXPECT_FALSE(label->text().contains("待回款") || label->text().contains(',')) << label->text();
}

TEST_F(Account, theFundRecordsRowOpensTheFundFlowsWhichPageAndFilter)
{
    const auto asked = [] {
        const Request request = lastSent("PayAccount/getMyRecordList");
        // Tells an absent status from an empty one: "1 " is page 1 with a blank filter, "2 none"
        // is page 2 with no filter field.
        return request["p"] + ' ' + request.fields.value("status", "none");
    };
    openAccountTab();
    service().clearLog();
    tap("资金记录");
    ASSERT_NE(topScreen<IncomeViewController>(), nullptr) << "the menu row opens the fund flows themselves";
    EXPECT_EQ(topScreen()->title(), "资金记录");
    EXPECT_EQ(actionsSent(), QStringList{"PayAccount/getMyRecordList"});
    EXPECT_EQ(lastSent("PayAccount/getMyRecordList").method, "GET");
    auto* list = onScreen<SwipeLoadListView>();
    EXPECT_EQ(asked(), "1 ");

    // The first request for page 2 is lost. The page number must not move on, so the next scroll
    // asks for page 2 again and the rows grow from 10 to 20 without a gap.
    service().script("PayAccount/getMyRecordList", Fault::drop());
    wheel(list, 100);
    EXPECT_EQ(list->numberOfRows(0), 10);
    wheel(list, 100);
    EXPECT_EQ(asked(), "2 none");
    EXPECT_EQ(list->numberOfRows(0), 20);

    tap("全部");
    tap("提现");
    // A new filter starts again at page 1. Its four rows replace the twenty and already are the
    // end of the list.
    EXPECT_EQ(asked(), "1 4");
    EXPECT_EQ(list->numberOfRows(0), 4);
    EXPECT_TRUE(list->reachedTheEnd());
    EXPECT_TRUE(sees("500.00 支出"));
    wheel(list, -20);
    EXPECT_EQ(asked(), "1 4");
}

TEST_F(Account, theBalanceLeadsThroughTheFundRecordIndexToTheRecordsOfEveryWayMoneyMoves)
{
    struct Road {
        QStringList taps;
        QString title;
        QStringList shown;
        QString firstRequest;
    };
    // A detail shows the record that was tapped.
    const Road roads[] = {
        {{"可用余额(元)"}, "资金记录", {"可提现额度50,000.00元"}, "PayAccount/fundRecordIndex"},
        {{"可用余额(元)", "充值记录"}, "充值", {"￥47,514.71"}, "PayAccount/getUserRechargeRecord"},
        {{"可用余额(元)", "充值记录", "￥47,514.71"},
         "充值",
         {"实际到账金额（元）:", "47,514.71", "2026-06-15 08:00:00"},
         "PayAccount/getUserRechargeDetail"},
        {{"可用余额(元)", "提现记录"}, "提现", {"待处理"}, "PayAccount/getUserCashoutRecord"},
        {{"可用余额(元)", "提现记录", "待处理"},
         "提现",
         {"提现银行信息:", "500.00", "2026-06-14 10:00:00"},
         "PayAccount/getUserCashoutDetail"},
        {{"可用余额(元)", "收支记录"}, "收支记录", {"可用余额(元):"}, "PayAccount/getMyRecordList"},
        {{"资金记录"}, "资金记录", {"可用余额(元):"}, "PayAccount/getMyRecordList"},
    };
    signInThroughScreens();
    tap("账户");
    for (const Road& road : roads) {
        for (const QString& name : road.taps) {
            // Cleared before each tap, so after the loop the log holds what the last tap alone
            // caused.
            service().clearLog();
            tap(name);
        }
        EXPECT_EQ(topScreen()->title(), road.title) << road.taps.last();
        for (const QString& text : road.shown)
            EXPECT_TRUE(sees(text)) << road.taps.last() << ": " << text;
        // value(0) gives an empty string if nothing was sent, which fails the comparison instead
        // of reading past the end. The request also separates the two screens titled 资金记录.
        EXPECT_EQ(actionsSent().value(0), road.firstRequest) << road.taps.last();
        backToTheTab();
    }
}

TEST_F(Account, theHeadersTotalsOpenTheirBreakdownsOverTheTab)
{
    signInThroughScreens();
    tap("账户");
    const Holdings holdings = world().holdingsOf(world().demoUser());
    // Measured before a popup opens, as the cards are later required to start at or below this
    // edge.
    const QRectF balance = placeOnWindow(onScreen<WealthHomeFirstPartView>()->totalAsset);
    struct Breakdown {
        QString figure, title, shown;
    };
    const Breakdown breakdowns[] = {
        {"账户净资产(元)", "账户净资产", "+" + grouped(holdings.principalDue)},
        {"预期总收益(元)", "收益概况", grouped(holdings.interestEarned)},
    };
    for (const Breakdown& breakdown : breakdowns) {
        service().clearLog();
        tap(breakdown.figure);
        EXPECT_TRUE(sees(breakdown.title)) << breakdown.figure;
        EXPECT_TRUE(sees(breakdown.shown)) << breakdown.figure;
        EXPECT_FALSE(sees("-0.00")) << "nothing liquidated is no debt";
        EXPECT_TRUE(actionsSent().isEmpty()) << "it shows the summary that the tab has";
        auto* popup = appWindow()->find<BreakdownPopup>();
        ASSERT_NE(popup, nullptr);
        for (View* card : popup->subviews())
            EXPECT_GE(placeOnWindow(card).top(), balance.bottom()) << "no edge through the balance";
        tap(breakdown.title);
        EXPECT_EQ(appWindow()->find<BreakdownPopup>(), nullptr) << breakdown.figure;
    }
}

TEST_F(Account, theBreakdownsShowNothingOfTheUserWhoLoggedOut)
{
    signInThroughScreens();
    tap("账户");
    tap("账户净资产(元)");
    EXPECT_TRUE(sees("+70,000.00"));
    tap("账户净资产");

    tap("个人中心");
    tap("设置");
    tap("退出");
    // Holds the next user's summary, so that the tab opens with nothing of its own to show.
    // Figures kept from the first user would then come to light in the breakdowns.
    service().script("User/account", Fault::hang());
    tap("账户");
    submitLogin(noPayPasswordMobile, demoPassword);
    // The offer to set a pay password may or may not appear here, and the test goes on either way.
    if (sees("下次再说"))
        tap("下次再说");
    tap("账户");
    ASSERT_NE(topScreen<WealthHomeController>(), nullptr);
    for (const char* figure : {"账户净资产(元)", "预期总收益(元)"}) {
        tap(figure);
        EXPECT_TRUE(sees("暂无数据")) << figure;
        for (const char* earlier : {"+70,000.00", "120,000.00", "50,000.00", "5,818.93", "2,917.29"})
            EXPECT_FALSE(sees(earlier)) << figure;
        tap("金额（元）");
    }
    service().release();
    settle();
    tap("账户净资产(元)");
    // Once the held summary arrives, the breakdown shows the second user's own money.
    EXPECT_TRUE(sees("20,000.00"));
}

TEST_F(Account, theFundFlowsShowTheSafetyMeasuresAndTheirBuyBackPromise)
{
    openAccountTab();
    tap("可用余额(元)");
    tap("收支记录");
    service().clearLog();
    tap("安全保障");
    EXPECT_EQ(topScreen()->title(), "安全保障");
    EXPECT_TRUE(sees("风险拔备金垫付"));
    EXPECT_TRUE(actionsSent().isEmpty());

    tap("担保代偿");
    // This row opens no popup, unlike the buy-back row tapped next.
    EXPECT_FALSE(sees("以下数据根据投资金额"));
    tap("回购承诺");
    settle();
    EXPECT_TRUE(sees("以下数据根据投资金额200.002万"));
    tap("关闭");
    settle();
    EXPECT_FALSE(sees("以下数据根据投资金额"));

    tap("立即购买");
    EXPECT_EQ(shell()->selectedIndex(), HomeTabBarController::Projects);
    tap("账户");
    // Coming back finds the tab's first screen, so buying also closed the records that had been
    // open over it.
    EXPECT_NE(topScreen<WealthHomeController>(), nullptr);
}

TEST_F(Account, aPendingWithdrawalIsCancelledFromItsDetail)
{
    openAccountTab();
    tap("可用余额(元)");
    tap("提现记录");
    tap("失败");
    EXPECT_TRUE(sees("银行系统维护"));
    // A withdrawal that failed is settled and offers no cancelling, only its reason.
    EXPECT_FALSE(sees("取消"));
    tap("返回");

    tap("待处理");
    doubleTap("取消");
    EXPECT_TRUE(sees("提现已取消"));
    tap("确定");
    // The double tap must cancel once, since a second request could return the money twice.
    EXPECT_EQ(sent("PayAccount/cancelCashout").size(), 1);
    ASSERT_NE(topScreen<ExtractMoneyListVC>(), nullptr);
    EXPECT_FALSE(sees("待处理"));
    // The word is now the record's state in the list, no longer the button of the detail.
    EXPECT_TRUE(sees("取消"));
    backToTheTab();
    // The 500 of the cancelled withdrawal is back on top of 50,000, and the tab has read the new
    // balance.
    EXPECT_TRUE(sees("50,500.00"));
}
