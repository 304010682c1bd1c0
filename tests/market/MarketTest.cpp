/*
 * Checks the home tab, the project rows and their countdowns by driving the launched app or by
 * filling a single card. The sandbox world supplies the projects, and changes to it or to the
 * scripts come before launch, which loads the first page. Where only the destination matters,
 * routes are replaced by empty titled screens, so that a title tells where a tap led.
 */
#include "support/AppTest.h"

#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "core/web/NewproductWebViewController.h"
#include "invest/InvestOperateShareView.h"
#include "market/NewFinancingViewController.h"
#include "market/ProjectViews.h"
#include "signin/LoginVC.h"
#include "support/EntrySteps.h"

using namespace sandbox;

namespace {

// The id has to be one the world holds, because the result is dereferenced straight away.
QString nameOf(const QString& id)
{
    return world().findProject(id)->name;
}

/// Makes the route open an empty screen with this title.
void mark(Route<>& route, const QString& title)
{
    route = [title] {
        auto* screen = new BaseVC;
        screen->setTitle(title);
        return screen;
    };
}

} // namespace

using HomeTab = AppTest;

TEST_F(HomeTab, FeaturesTheFirstOpenProjectAndRecoversByAPull)
{
    // A full project now leads the list, so the page has to pass over it to feature the open one.
    // The refusal below is used up by the launch, and the pull gets a real answer.
    world().projects.push_front(*world().findProject(fullProjectId));
    service().script("Invest/plist", Fault::answer(Reply::refused("繁忙")));
    launch();
    EXPECT_TRUE(sees("项目加载失败"));

    drag(onScreen<SwipeLoadListView>(), {0, 200});
    EXPECT_TRUE(sees(nameOf(openProjectId)));
    EXPECT_FALSE(onScreen<SwipeLoadListView>()->isLoading());
    EXPECT_FALSE(onScreen<ProgressOverlay>());
}

TEST_F(HomeTab, ShowsWhatIsUnreadUntilItHasBeenSeen)
{
    launch();
    HomeTabBarController* shell = static_cast<HomeTabBarController*>(topScreen()->tabBarController());
    EXPECT_EQ(shell->badge(HomeTabBarController::Home), "2");
    tap("关于节假日");
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.endsWith("#/article/holiday"));
    topScreen()->pop();
    settle();
    EXPECT_TRUE(sees("有新活动"));
    tap("热门活动");
    EXPECT_EQ(shell->selectedIndex(), HomeTabBarController::Discover);
    EXPECT_EQ(shell->badge(HomeTabBarController::Home), "");

    // What has been seen must outlast the running app, so both hints are looked for again after a
    // restart.
    quit();
    launch();
    EXPECT_FALSE(sees("关于节假日"));
    EXPECT_FALSE(sees("有新活动"));
}

TEST_F(HomeTab, ABannerOpensItsPage)
{
    launch();
    tap(onScreen<BrennBannerView>());
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.endsWith("#/activity/1"));
}

TEST_F(HomeTab, TheMiddleIconsPassTheLoginGate)
{
    mark(routes().appointments, "appointments");
    mark(routes().liquidation, "liquidation");
    mark(routes().companyPlanJoin, "join");
    mark(routes().companyPlanProjects, "plan");
    mark(routes().morePage, "more");
    // Reads the title before closing the screen, then closes it by the button that fits, 关闭 for
    // the login and 返回 otherwise. The next icon can then be tapped from the home tab again.
    const auto opened = [](const QString& icon) {
        tap(icon);
        const QString title = topScreen<LoginVC>() ? "login" : topScreen()->title();
        tap(title == "login" ? "关闭" : "返回");
        return title;
    };
    launch();
    EXPECT_EQ(opened("更多"), "more");
    for (const char* icon : {"预约专区", "变现管理", "Kelvo付"})
        EXPECT_EQ(opened(icon), "login");

    signInThroughScreens();
    EXPECT_TRUE(topScreen<NewFinancingViewController>()) << "what was given up is not resumed";
    EXPECT_EQ(opened("预约专区"), "appointments");
    EXPECT_EQ(opened("变现管理"), "liquidation");
    EXPECT_EQ(opened("Kelvo付"), "join");

    quit();
    mark(routes().companyPlanProjects, "plan");
    launch();
    tap("Kelvo付");
    // This login is completed, not closed, so the tapped icon's destination follows by itself. A
    // company member gets the plan, where the user before got the page for joining.
    signInThroughScreens(companyMemberMobile);
    EXPECT_EQ(topScreen()->title(), "plan");
}

TEST_F(HomeTab, BothRootsRemoveALeftOverInvestBar)
{
    launch();
    for (const char* tab : {"投资", "项目"}) {
        tap(tab);
        View* stack = open(new BaseVC)->navigationController()->view();
        // The bar is added to the navigation controller's own view, outside the pushed screen, so
        // popping that screen does not take it away; the root has to.
        stack->add<InvestOperateShareView>();
        tap("返回");
        EXPECT_FALSE(stack->find<InvestOperateShareView>()) << tab;
    }
}

using ProjectRows = AppTest;

TEST_F(ProjectRows, ShowEachStageAndNothingOfTheRowBefore)
{
    // The rows differ in stage and in how values are typed, such as bid_status as text or number.
    // 90 seconds read 1分30秒, 99.6 is cut to 99% and not rounded up, and a presale takes its
    // percentage from pre_sale_schedule.
    const std::pair<const char*, QStringList> rows[] = {
        {R"({"bid_status":"1","start_bid_time_diff":"90","is_new":"1","demand_amount_value":"5","demand_amount_unit":"万"})",
         {"待开倒计时: 1分30秒", "总募集5万", "新客", "0%"}},
        {R"({"bid_status":2,"schedule":"99.6","remaining_amount_view":"40.00","time_limit":30,"time_limit_unit_view":"天",
             "is_extend":"1","uni_symbol":"+","time_limit_extend":"5","time_limit_extend_unit":"天"})",
         {"投资中", "剩余募集金额40.00", "99%", "30天+5天"}},
        {R"({"bid_status":"1","is_pre_sale":true,"pre_sale_schedule":"30","rest_remaind_amount":"7.00"})",
         {"预售中", "剩余募集金额7.00", "预售", "30%"}},
        {R"({"bid_status":"4","schedule":"100","year_rate":"8.50"})", {"投资已完成", "8.50%", "100%"}},
    };
    auto* card = stage()->add<ProductListCell>()->card;
    card->superview()->pin().fillX().top().height(146);
    QStringList before;
    for (const auto& [json, texts] : rows) {
        card->fill({fromJson<FinancialManageModle>(QJsonDocument::fromJson(json).object()), now()});
        for (const QString& text : texts)
            EXPECT_THAT(visibleTexts(), testing::Contains(text));
        // exchange hands out the previous row's texts while storing this row's, and the first pass
        // gets an empty list. Neighbouring rows must therefore share no expected text, or the
        // check would fail on a correct card.
        for (const QString& text : std::exchange(before, texts))
            EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains(text)));
    }
}

TEST_F(ProjectRows, ACountdownRunsOutOfSightAndOpensItsProject)
{
    launch();
    tap("项目");
    // Nine minutes pass before the row is scrolled to. The one minute then left shows that the
    // countdown of ten ran unseen, and 61 seconds more take it just past zero.
    advance(9min);
    auto* list = onScreen<TableView>();
    list->scrollToRow({0, 4});
    EXPECT_TRUE(sees("待开倒计时: 1分0秒"));
    advance(61s);
    EXPECT_EQ(static_cast<ProductListCell*>(list->cellAt({0, 4}))->card->project().id, countdownProjectId);
    EXPECT_TRUE(sees("剩余募集金额50万"));
}
