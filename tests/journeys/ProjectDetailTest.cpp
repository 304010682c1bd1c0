/*
 * Opens project details and checks their figures, tabs, sub-screens and requests, in the two-page
 * ProductBaseVC and in the classic FinancialDetailVC. A recurring theme is the invest bar, which
 * has to be hidden, shown again and removed along with its detail. Several tests therefore count
 * the bars in the window as well as looking for the visible one.
 */
#include "support/AppTest.h"

#include "core/web/NewproductWebViewController.h"
#include "detail/FinancialDetailVC.h"
#include "detail/ProductBaseVC.h"
#include "detail/pages/InestRecordView.h"
#include "detail/pages/PhotoBrowser.h"
#include "detail/pages/PrjBaseInfoView.h"
#include "detail/pages/RepaylistView.h"
#include "invest/InvestOperateShareView.h"
#include "platform/WebView.h"
#include "ui/ZUPHalfProgressCircleView.h"

using namespace sandbox;
using ProjectDetailJourney = AppTest;

namespace {

// Searches the window and not the top screen, so a bar left behind by a departed detail is counted
// too.
qsizetype barsInWindow()
{
    return appWindow()->findAll<InvestOperateShareView>().size();
}

void openFromList(const QString& id)
{
    signIn();
    tap("项目");
    tap(world().findProject(id)->name);
}

} // namespace

TEST_F(ProjectDetailJourney, ReadsBothPagesOfAProject)
{
    openFromList(openProjectId);
    ASSERT_TRUE(topScreen<ProductBaseVC>());
    EXPECT_EQ(topScreen()->title(), world().findProject(openProjectId)->typeName() + "-精密机械采购贷26期");
    // The return follows from the rate: 10,000 at 8.50% a year for 3 months is 10,000 × 0.085 × 3
    // / 12 = 212.50.
    for (const char* text : {"8.50%", "剩余可投资380,000.00元", "投资10,000.00到期可回款10,212.50元", "银行存管",
                             "100元，100元递增", "3个月", "不限", "3天4小时0分0秒", "立即投资"})
        EXPECT_TRUE(sees(text)) << text;
    // 380,000 still open at 62% matches a total of 1,000,000.
    EXPECT_EQ(onScreen<ZUPHalfProgressCircleView>()->progress(), Decimal(62) / 100);
    advance(2s);
    EXPECT_TRUE(sees("3天3小时59分58秒"));
    // The second page's data is not asked for until that page is opened. The count at the end of
    // the test is still 1, so coming back to it uses what was loaded.
    EXPECT_TRUE(sent("Invest/prjBaseInfo").isEmpty());

    tap("详情");
    EXPECT_TRUE(sees("CV2001"));
    EXPECT_FALSE(sees("起投金额"));
    tap("公示材料");
    tap("营业执照");
    ASSERT_TRUE(topScreen<PhotoBrowser>());
    EXPECT_TRUE(sees("2 / 5"));
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
    EXPECT_EQ(sent("/pictures/licence.jpg").size(), 1);
    tap("下一张");
    EXPECT_TRUE(sees("担保函"));
    drag(topScreen()->view(), {-200, 0});
    EXPECT_TRUE(sees("4 / 5"));
    tap("返回");
    EXPECT_TRUE(sees("立即投资"));

    tap("回款计划");
    EXPECT_TRUE(sees("投资金额10,000.00元，期限3个月"));
    EXPECT_TRUE(sees("10,212.50"));
    EXPECT_EQ(lastSent("Invest/prj_replay_plan")["is_actual"], "0");

    tap("投资记录");
    // Four turns cause three requests: 10, 10 and 7 rows make 27, and the short third page ends
    // the loading.
    for (int turn = 0; turn < 4; ++turn)
        wheel(onScreen<InestRecordView>(), 15);
    QStringList pages;
    for (const Request& request : sent("Invest/invest_history"))
        pages << request["page"] + '/' + request["pagesize"];
    EXPECT_EQ(pages.join(' '), "1/10 2/10 3/10");
    EXPECT_EQ(onScreen<InestRecordView>()->find<TableView>()->numberOfRows(0), 27);

    tap("安全保障");
    WebView* page = onScreen<WebView>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(eventually([&] { return runScript(page, "document.body.innerText").contains("多重安全保障"); }));
    EXPECT_FALSE(sees("正在加载中..."));
    // The web view has to send the app's session cookie, or the page would open without the login.
    EXPECT_EQ(lastSent("/").cookie("PHPSESSID"), lastSent("Invest/pdetail").cookie("PHPSESSID"));
    EXPECT_EQ(lastSent("/").cookie("QLXApp"), "velmora");

    drag(page, {-150, 0});
    ASSERT_TRUE(onScreen<RepaylistView>());
    // Dragging down from the second page leads back to the first, and dragging up there returns to
    // the tab left open.
    drag(onScreen<RepaylistView>(), {0, 200});
    EXPECT_TRUE(sees("起投金额"));
    EXPECT_FALSE(sees("回款计划"));

    drag(onScreen<ProductBaseInfoView>(), {0, -150});
    EXPECT_TRUE(sees("回款计划"));
    EXPECT_EQ(sent("Invest/prjBaseInfo").size(), 1);
}

TEST_F(ProjectDetailJourney, ARestrictedProjectShowsTheNoticeAndNoBar)
{
    openFromList(restrictedProjectId);
    EXPECT_TRUE(sees("该项目仅对特定用户开放"));
    EXPECT_TRUE(sees("您暂不符合该项目的投资条件"));
    EXPECT_TRUE(topScreen()->title().endsWith("贵宾定制08期"));
    EXPECT_EQ(barsInWindow(), 0);
}

TEST_F(ProjectDetailJourney, TheClassicDetailOpensItsSubScreensAndTheParentProject)
{
    signIn();
    pushScreen(new FinancialDetailVC(childProjectId));
    for (const char* text : {"债权变现0412号", "7.80", "45天", "60,000.00元", "T＋1日计息", "4笔投资"})
        EXPECT_TRUE(sees(text)) << text;

    // Each sub-screen keeps the project's name and the bar, and returns to the detail for the next
    // row.
    for (const auto& [row, text] :
         {std::pair{"安全保障", "资金安全"}, {"还款计划", "期限45天"}, {"投资记录", "投标金额"}}) {
        tap(row);
        EXPECT_TRUE(sees(text));
        EXPECT_TRUE(sees("债权变现0412号"));
        EXPECT_TRUE(sees("立即投资"));
        tap("返回");
    }
    EXPECT_EQ(lastSent("Invest/invest_history")["pagesize"], "20");
    // One request for the detail and one for each of the three sub-screens.
    EXPECT_EQ(sent("Invest/pdetail").size(), 4);

    tap("项目信息");
    tap("收益计算器");
    EXPECT_TRUE(sees("7.80%"));
    EXPECT_TRUE(appWindow()->find<InvestOperateShareView>()->isHidden());
    typeKeys("365000");
    // Removes the last digit, leaving 36,500. At 7.80% for 45 days that earns 36,500 × 0.078 × 45
    // / 365 = 351, hence 36,851.00 below.
    tap("删除");
    tap("计算");
    EXPECT_TRUE(sees("36,851.00"));
    EXPECT_EQ(lastSent("Invest/calculator")["prj_id"], childProjectId);
    tap("关闭");
    EXPECT_TRUE(sees("立即投资"));

    tap("原项目信息");
    tap("查看原项目");
    EXPECT_TRUE(sees("医疗器械保理15期"));
    EXPECT_FALSE(sees("立即投资"));
    // The parent's detail lies on top of the child's, and its bar carries a tag of its own. After
    // the return a single bar must be left, the child's.
    EXPECT_EQ(onScreen<InvestOperateShareView>()->tag, InvestOperateShareView::nestedDetailTag);
    tap("返回");
    EXPECT_TRUE(sees("立即投资"));
    EXPECT_EQ(barsInWindow(), 1);

    tap("合同原件");
    tap("借款合同");
    EXPECT_TRUE(sees("1 / 5"));
    EXPECT_TRUE(sees("合同原件"));
    EXPECT_FALSE(sees("立即投资"));
}

TEST_F(ProjectDetailJourney, NoBarOutlivesItsDetail)
{
    openFromList(openProjectId);
    tap("返回");
    EXPECT_EQ(barsInWindow(), 0);

    pushScreen(new FinancialDetailVC(openProjectId));
    tap("还款计划");
    // Leaves the sub-screen and its detail in one step, without a tap on 返回 for each; the bar has
    // to go all the same.
    topScreen()->popToRoot();
    settle();
    EXPECT_EQ(barsInWindow(), 0);

    // A web page shows the stack's bars when it leaves; a covered detail's must not be among them.
    pushScreen(new ProductBaseVC(openProjectId));
    pushScreen(new NewproductWebViewController("安全保障", env().settings.baseUrl() + "/about.html"));
    // The restricted project has no bar, so one visible here would belong to the covered detail.
    pushScreen(new ProductBaseVC(restrictedProjectId));
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
    tap("返回");
    tap("返回");
    EXPECT_TRUE(sees("立即投资"));
    tap("返回");

    service().script("Invest/pdetail", Fault::hang());
    pushScreen(new ProductBaseVC(openProjectId));
    // The detail is gone before its answer arrives. The late answer must not put a bar into the
    // window, as no screen would be left to remove it.
    topScreen()->pop();
    service().release();
    settle();
    EXPECT_EQ(barsInWindow(), 0);
}
