/*
 * Exercises the detail screen of a signed-in user together with the pages, bubble, calculator and
 * invest bar reached from it. Tests script the service by action name, push a project's screen and
 * then act through visible texts. Since the screen asks for its record again on return or after a
 * login, several tests change the answer in between and check that nothing of the old state
 * remains.
 */
#include "support/AppTest.h"

#include "core/AppDelegateRequestManager.h"
#include "detail/FinancialDetailVC.h"
#include "invest/InvestOperateShareView.h"
#include "platform/WebView.h"

using namespace sandbox;

namespace {

class ClassicDetail : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signIn();
    }
    // Text that is not a JSON object turns into an empty object without any error, so a typo here
    // looks like a record with no fields.
    void answer(const QString& action, const char* data)
    {
        service().script(action, Fault::answer(Reply::ok(QJsonDocument::fromJson(data).object())));
    }
    void openProject(const QString& id = openProjectId) { pushScreen(new FinancialDetailVC(id)); }
};

} // namespace

TEST_F(ClassicDetail, ARefillShowsOnlyTheNewRecord)
{
    openProject(rewardRateProjectId);
    EXPECT_TRUE(sees("含1.00%奖励利率"));
    tap("还款计划");
    // Scripted while the plan is open, so that the request made on return receives it. The record
    // has no reward, guarantee or plan, and their rows must go. Of the two remaining amounts, 5
    // and 7, the screen shows 7.
    answer("Invest/pdetail", R"({"bid_status":"1","invest_count":"3","time_limit":"30天","ismoenymatch":1,
        "mactchqixian":"内","is_biding":0,"is_pre_sale":1,"remaining_amount":"5","rest_remaind_amount":"7"})");
    tap("返回");
    EXPECT_TRUE(sees("30天内"));
    EXPECT_TRUE(sees("7元"));
    for (const char* gone : {"奖励利率", "笔投资", "安全保障", "还款计划"})
        EXPECT_FALSE(sees(gone)) << gone;
    EXPECT_EQ(findView("投资记录")->mapTo(topScreen()->view(), QPoint()).y(), 199);
}

TEST_F(ClassicDetail, AFailedRequestLeavesThePlaceholders)
{
    openProject(restrictedProjectId);
    // The failed load stays silent. An alert comes only when the user asks for the project
    // information.
    EXPECT_FALSE(onScreen<Alert>());
    EXPECT_TRUE(sees("暂无数据"));
    EXPECT_FALSE(sees("立即投资"));
    tap("项目信息");
    EXPECT_EQ(onScreen<Alert>()->title(), "提示");
}

TEST_F(ClassicDetail, TheExtensionBubbleComesOutAndGoesIn)
{
    openProject(extendableProjectId);
    EXPECT_TRUE(sees("90天+10天"));
    for (const bool isOut : {true, false}) {
        tap("展期说明");
        EXPECT_EQ(bool(sees("借款人可申请展期")), isOut);
    }
}

TEST_F(ClassicDetail, APromotionFixesTheAmountAndLeadsToItsPage)
{
    auto* screen = new FinancialDetailVC(openProjectId);
    // The promotion's fields are set before the push, so they are in place when the screen
    // appears.
    screen->isdoubleweb = true;
    screen->doublemoney_value = "5000";
    pushScreen(screen);
    EXPECT_TRUE(sees("5000"));
    tap("0元趴详情");
    EXPECT_EQ(runScript(onScreen<WebView>(), "document.getElementById('project').innerText"), "精密机械采购贷26期");
    EXPECT_EQ(lastSent("/Mobile/ActNovEleventh/detail")["deviceId"], env().device.advertisingId);
}

TEST_F(ClassicDetail, AScreenWithoutABarNeverRevealsAnEarlierOne)
{
    // The first project does have a bar. Closing the calculator on the second screen must not
    // bring that one into view from below.
    openProject();
    auto* screen = new FinancialDetailVC(newcomerProjectId);
    screen->isFromhomeRepay = true;
    pushScreen(screen);
    tap("收益计算器");
    tap("关闭");
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
}

TEST_F(ClassicDetail, EachParentButtonOpensItsOwnProject)
{
    openProject();
    // Both entries have the same key, so only their order tells the buttons apart: the first must
    // lead to 2016.
    answer("Invest/prjBaseInfo",
           R"({"extension":[{"k":"来源","v":[{"k":"__URL__","v":"2016"},{"k":"__URL__","v":"2017"}]}]})");
    tap("项目信息");
    tap(topScreen()->view()->find<TableView>()->cellAt({0, 0})->find<Button>());
    EXPECT_EQ(lastSent("Invest/pdetail")["prj_id"], "2016");
}

TEST_F(ClassicDetail, TheGuaranteePageSaysWhenThereIsNothing)
{
    openProject();
    answer("Invest/getGuarantor", R"({"guarantee_measure":[],"prj_manager_no":"A7"})");
    tap("安全保障");
    EXPECT_TRUE(sees("跟单业务人员编号 ----- A7"));
    tap("返回");
    answer("Invest/getGuarantor", R"({"prj_manager_no":""})");
    tap("安全保障");
    EXPECT_TRUE(sees("无担保信息"));
}

TEST_F(ClassicDetail, TheCalculatorShowsOnlyTheNewestResult)
{
    openProject();
    tap("收益计算器");
    tap("计算");
    EXPECT_TRUE(sent("Invest/calculator").isEmpty());

    // The request for 1000 hangs while the one for 10000 is answered. Once released, the older
    // answer arrives last and must not replace 10,212.50.
    service().script("Invest/calculator", Fault::hang());
    typeKeys("1000");
    tap("计算");
    typeKeys("0");
    tap("计算");
    service().release();
    settle();
    EXPECT_TRUE(sees("10,212.50"));

    // An object is not a usable result and a refusal only raises an alert, so the last good figure
    // stays through both. A bare number such as 88.5 is accepted.
    answer("Invest/calculator", R"({"sum":1})");
    tap("计算");
    service().script("Invest/calculator", Fault::answer(Reply::refused("金额过大")));
    tap("计算");
    EXPECT_TRUE(sees("金额过大"));
    tap("确定");
    EXPECT_TRUE(sees("10,212.50"));

    service().script("Invest/calculator", Fault::answer(Reply::ok(88.5)));
    tap("计算");
    EXPECT_TRUE(sees("88.5"));

    topScreen()->pop();
    settle();
    EXPECT_FALSE(sees("到期本息(元)"));
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
}

TEST_F(ClassicDetail, ASilentLoginLeavesTheBarUnderTheCalculator)
{
    openProject();
    tap("收益计算器");
    AppDelegateRequestManager::shareAppRequestManager().sendLoginRequestMessage();
    settle();
    // One request comes from opening the screen and one from the login. The refill must not raise
    // the bar while the calculator is open; closing the calculator does.
    EXPECT_EQ(sent("Invest/pdetail").size(), 2);
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
    tap("关闭");
    EXPECT_TRUE(sees("立即投资"));
}
