/*
 * Drives the account tab and its views as a user would, and checks texts, frames, requests sent
 * and what listeners are told. Some tests open the whole tab, with a scripted answer or a changed
 * account behind it; the grid and popup tests add one view by hand and attach a small local
 * listener that records its calls.
 */
#include "account/extras/WealthHomeAccountPopupView.h"
#include "account/extras/WealthHomeThirdPartView.h"
#include "account/tab/WealthHomeController.h"
#include "core/LoginGate.h"
#include "support/AccountSteps.h"
#include "support/AppTest.h"

using AccountViews = AppTest;

TEST_F(AccountViews, theHeaderStretchesWithAPullAndTheGearFadesWithAScroll)
{
    screenSize = {320, 480};
    quit();
    openAccountTab();
    auto* header = onScreen<WealthHomeLoginedView>();
    auto* page = dynamic_cast<ScrollView*>(header->superview());
    const View* gear = findView("个人中心");

    page->setContentOffset({0, -100});
    // Pulled down by 100, the header grows from 255 to 355 and starts at -100, so its top edge
    // stays at the top of the visible page.
    EXPECT_EQ(header->frame(), QRectF(0, -100, 320, 355));
    EXPECT_EQ(header->secondPartView->frame().top(), 168);
    page->setContentOffset({0, 50});
    EXPECT_EQ(header->frame(), QRectF(0, 0, 320, 255));
    EXPECT_EQ(gear->alpha(), 0.5);
}

TEST_F(AccountViews, aSummaryWithoutFiguresInventsNone)
{
    service().script("User/account", Fault::answer(Reply::ok(QJsonObject{{"amount_view", ""}, {"tip_num", 3}})));
    openAccountTab();
    EXPECT_EQ(visibleTexts().count("暂无数据"), 5);
    EXPECT_FALSE(sees("待回款"));
}

TEST_F(AccountViews, theSilentLoginAsksForTheSummaryOrLeadsToTheLoginScreen)
{
    openAccountTab();
    auto* tab = topScreen<WealthHomeController>();
    tab->AutomaLogin();
    settle();
    // One request comes from opening the tab, the other from the silent login.
    EXPECT_EQ(sent("User/account").size(), 2);

    // The password changes on the service's side only, so the login the app has remembered is
    // refused.
    world().demoUser().password = "changed123";
    tab->AutomaLogin();
    settle();
    EXPECT_TRUE(sees("登录失败"));
    tap("确定");
    EXPECT_FALSE(isSignedIn());
    EXPECT_NE(tab->presentedViewController(), nullptr);
}

TEST_F(AccountViews, theGridClearsOnlyTheEntriesOfTheTappedFunction)
{
    struct Listening : WealthHomeThirdPartViewDelegate {
        void WealthHomeThirdPartViewContentClickWithIndex(int index) override { taps << index; }
        QList<int> taps;
    } listener;
    auto* grid = stage()->add<WealthHomeThirdPartView>();
    grid->pin().fillX().top().height(160);
    grid->wthirdDelegate = &listener;
    auto& counts = NumberOfNotificationsManager::shareNumberOfNotificationsManager();
    counts.accountModel = IGetRMessageModel{.count = "5",
                                            .messages = {{.type = "account.awards.bonus", .messages = {"1", "2"}},
                                                         {.type = "account.awards.rateticket", .messages = {"3"}},
                                                         {.type = "account.tyj", .messages = {"4"}}}};
    tap("消息提醒");
    tap("我的奖励");
    EXPECT_EQ(listener.taps, (QList<int>{7, 5}));
    // The awards tap clears the bonus and rateticket entries, which hold 2 + 1 messages: 5 - 3 =
    // 2. The count starts above the four messages listed, so counting the remaining ones afresh
    // would give 1 and fail here.
    EXPECT_EQ(counts.accountModel->count, "2");
    EXPECT_EQ(counts.accountModel->messages.size(), 1);
}

TEST_F(AccountViews, thePopupSignsItsAmountsAndLeavesItsRemovalToTheListener)
{
    struct Listening : WealthHomeAccountPopupViewDelegate {
        void wealthHomeAccountPopupViewRemove() override { ++requests; }
        int requests = 0;
    } listener;
    launch();
    auto* popup = appWindow()->add<WealthHomeAccountPopupView>();
    popup->accountPopDelegate = &listener;
    popup->wealthHomeAccountPopupViewAssignWithModel({.amount_view = "1", .money_invest = "100", .totalAccount = "2"});
    tap("+100");
    // The tap is reported, yet the popup stays: the lines below go on using it.
    EXPECT_EQ(listener.requests, 1);
    EXPECT_EQ(visibleTexts().count("暂无数据"), 1);

    // Nothing liquidated or invested is no debt and no gain.
    popup->wealthHomeAccountPopupViewAssignWithModel({.money_invest = "0.00", .totalAccount = "0", .money_debt = "0"});
    EXPECT_TRUE(sees("0.00"));
    EXPECT_FALSE(sees("+0.00"));
    EXPECT_FALSE(sees("-0"));
    popup->wealthHomeAccountPopupViewAssignWithModel({.money_debt = "1,000.50"});
    EXPECT_TRUE(sees("-1,000.50"));
}
