/*
 * Covers the older project list and recommend page: reminders, investing, the offer to set a pay
 * password, the popup's wording and the fit on a small screen. Both pages are opened directly,
 * without going through the tabs.
 */
#include "invest/success/InvestSuccessVC.h"
#include "market/NewFinancingVC.h"
#include "market/ProjectViews.h"
#include "market/RecommendViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "support/Investing.h"

using namespace sandbox;
using OlderPages = AppTest;

TEST_F(OlderPages, TheListRemindsAndInvestsOnItsFramesStack)
{
    signIn();
    open(new NewFinancingVC);
    auto* list = onScreen<TableView>();
    tap("开标提醒");
    tap("提前5分钟");
    tap("确定");
    EXPECT_TRUE(sees("已设\n提醒"));

    list->setContentOffset({});
    // An empty array stands where the limits are expected. The first tap must open nothing, and
    // the second, answered normally, must open the popup.
    service().script("Invest/getMaxInvestMoney", Fault::answer(Reply::ok(QJsonArray())));
    for (const bool opens : {false, true}) {
        tap(list->cellAt({0, 0})->find<Button>());
        EXPECT_EQ(bool(onScreen<ConvenientInvestView>()), opens);
    }
    askToInvest("2000");
    enterPayPassword();
    EXPECT_TRUE(topScreen<InvestSuccessVC>());
    EXPECT_EQ(lastSent("Invest/pbuyN")["prj_id"], openProjectId);
    // The balance falls from 50,000 to 48,020, so the investment of 2000 takes 1,980 from it.
    EXPECT_EQ(world().demoUser().balance, 48'020_yuan);
}

TEST_F(OlderPages, TheFrameOffersAMissingPayPasswordOnce)
{
    signIn(noPayPasswordMobile);
    open(new NewFinancingVC);
    ASSERT_TRUE(topScreen<SetPayPasswordViewController>());
    topScreen()->dismiss();
    settle();
    EXPECT_TRUE(topScreen<NewFinancingVC>());
}

TEST_F(OlderPages, TheRecommendPageWordsThePopupItsOwnWay)
{
    auto project = ListedProject::from(fromJson<ProjectPage>(fetched(Api::Invest::plist, {}, true))).at(2);
    // The two limits come from differently named fields, one a name and one a view, and the popup
    // joins them as 1千-2万.
    project.min_bid_amount_name = "1千";
    project.max_bid_amount_view = "2万";
    open(new RecommendViewController(project));
    tap("立即投资");
    EXPECT_TRUE(sees("1千-2万"));
    EXPECT_TRUE(sees(project.wanyuanProfit));
}

TEST_F(OlderPages, TheRecommendPageShowsAllOfItsCardOnTheSmallestScreen)
{
    screenSize = {320, 480};
    quit();
    const auto page = fromJson<ProjectPage>(fetched(Api::Invest::plist, {}, true));
    open(new RecommendViewController(ListedProject::from(page).first()));
    auto* card = onScreen<ProjectCard>();
    ASSERT_TRUE(card);
    drag(card, {0, -200});
    // After scrolling up, the card's top edge in window coordinates plus its height must not pass
    // the window's bottom.
    EXPECT_LE(card->mapTo(appWindow(), QPoint()).y() + card->height(), appWindow()->height());
}
