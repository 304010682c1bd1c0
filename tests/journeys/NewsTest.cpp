/*
 * Follows messages and news articles from their lists to their details, and from a push straight
 * to an article. The list tests compare row counts with the exact sequence of type and page
 * requests, which shows when a filter or tab loads afresh and when it keeps its rows. The article
 * tests read the web page's text as well as the native title and buttons.
 */
#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "detail/FinancialDetailVC.h"
#include "support/AccountSteps.h"
#include "support/AppTest.h"
#include "support/ListSteps.h"
#include "support/WebSteps.h"
#include "ui/PopMenuView.h"

#include <QApplication>
#include <QClipboard>

using testing::ElementsAre;

namespace {

using NewsJourney = AppTest;

testing::AssertionResult articleSays(const QString& words)
{
    // The page loads on its own schedule, so its text is polled instead of being read once.
    return eventually([&] { return inPage("document.body.innerText").contains(words); });
}

} // namespace

TEST_F(NewsJourney, MessagesAreFilteredAndPagedAndLeadToTheirProject)
{
    openAccountTab();
    tap("消息");
    EXPECT_EQ(lastSent("Push/getPushMessage")["pagesize"], "10");
    pullUp();
    EXPECT_EQ(rowCount(), 20);

    tap("筛选");
    // A second tap on the button closes the menu without choosing, so it adds no request to the
    // list checked below.
    tap("筛选");
    EXPECT_FALSE(onScreen<PopMenuView>());
    tap("筛选");
    tap("投资成功");
    EXPECT_EQ(rowCount(), 10);
    // Three pulls add just the requests 1/2 and 1/3: the list stops asking once the last page is
    // in.
    for (int pull = 0; pull < 3; ++pull)
        pullUp();
    EXPECT_EQ(rowCount(), world().ordersOf(world().demoUser()).size());
    pullDown();
    EXPECT_EQ(rowCount(), 10);

    tap("筛选");
    EXPECT_EQ(onScreen<PopMenuView>()->choosedRow(), 2);
    tap("开标提醒");
    // The second 1/1 is the pull down, which starts again at page 1. Choosing another filter also
    // starts at page 1.
    EXPECT_THAT(pagesAsked("Push/getPushMessage", "type", "page"),
                ElementsAre("0/1", "0/2", "1/1", "1/2", "1/3", "1/1", "31/1"));

    tap("您关注的项目");
    EXPECT_TRUE(sees("消息详情"));
    EXPECT_TRUE(sees(world().findProject(sandbox::openProjectId)->name));
    tap("查看项目");
    EXPECT_TRUE(topScreen<FinancialDetailVC>());
    // The id is looked for among the values, whatever the parameter's name.
    EXPECT_EQ(lastSent("Invest/pdetail").fields.values().count(sandbox::openProjectId), 1);
    EXPECT_EQ(BusinessTypeManager::sharedBusinessManager().fetchCurrentType(), Flow::fromInvestToDetail);
}

TEST_F(NewsJourney, TheInformationTabsPageOnTheirOwn)
{
    launch();
    tap("更多");
    tap("资讯中心");
    EXPECT_TRUE(sees("系统维护通知"));
    tap("最新动态");
    EXPECT_FALSE(sees("Corvenna")); // the publisher shows only on the next tab
    pullUp();
    EXPECT_EQ(rowCount(), 11);

    dragThrough({{340, 500}, {200, 500}, {30, 500}});
    EXPECT_TRUE(sees("云杉财经"));
    pullUp();
    EXPECT_EQ(rowCount(), 4);

    tap("平台公告");
    EXPECT_EQ(rowCount(), 10);
    pullUp();
    EXPECT_EQ(rowCount(), 12);
    // 3/2 is missing because 4 rows are less than a page. There is no second 1/1 because the first
    // tab kept its 10 rows and went on with page 2.
    EXPECT_THAT(pagesAsked("Public/getNews", "news_type", "p"), ElementsAre("1/1", "2/1", "2/2", "3/1", "1/2"));
}

TEST_F(NewsJourney, AnArticleStepsToItsNeighboursAndIsShared)
{
    launch();
    tap("更多");
    tap("资讯中心");
    tap("关于节假日");
    EXPECT_EQ(topScreen()->title(), "公告详情");
    EXPECT_TRUE(articleSays("顺延至节后到账"));
    EXPECT_FALSE(findView("上一篇")->isEnabled());

    tap("下一篇");
    tap("下一篇");
    EXPECT_TRUE(sees("系统维护通知"));
    tap("上一篇");
    EXPECT_TRUE(sees("银行存管系统升级完成"));
    EXPECT_TRUE(articleSays("存管系统已完成升级"));

    // Two quick taps must still send one share request.
    doubleTap("分享给好友");
    tap("微信好友");
    EXPECT_EQ(sent("Share/getNews").size(), 1);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("【银行存管系统升级完成】"));
    advance(3s);
    tap("返回");
    EXPECT_EQ(topScreen()->title(), "资讯中心");
}

TEST_F(NewsJourney, ANoticePushOpensItsArticle)
{
    launch();
    const ViewController* home = topScreen();
    // The push arrives while the window is minimised, so it opens its article instead of showing
    // an alert.
    appWindow()->showMinimized();
    settle();
    AppDelegate::shared().didReceiveRemoteNotification(
        {{"aps", QJsonObject{{"alert", "新公告"}}}, {"key", QJsonObject{{"notice_type", "notice"}, {"id", "1012"}}}});
    appWindow()->showNormal();
    settle();
    EXPECT_EQ(topScreen()->title(), "公告详情");
    EXPECT_TRUE(sees("服务协议修订公告"));
    EXPECT_FALSE(findView("下一篇")->isEnabled());
    tap("返回");
    EXPECT_EQ(topScreen(), home);
}
