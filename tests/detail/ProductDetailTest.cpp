/*
 * Covers the product screen from its record's figures to the pages below them: information, plan,
 * bids, insurance and photos. Opening the details starts a chain of requests, beginning with the
 * project information and going on to the plan and the bids, and many tests hang or refuse one
 * link to see whether the chain stops, restarts or goes on. The invest bar's mode and the plan's
 * rows are also tested straight from JSON, without opening a project.
 */
#include "support/AppTest.h"

#include "detail/ProductBaseVC.h"
#include "detail/pages/InestRecordView.h"
#include "detail/pages/PrjBaseInfoView.h"
#include "detail/pages/RepaylistView.h"
#include "detail/product/RecommedUserBuyStateVC.h"
#include "invest/InvestOperateShareView.h"
#include "platform/WebView.h"

using namespace sandbox;

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

class ProductDetail : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signIn();
    }
    // Takes any JSON value, so a test can send an array or a text where the screen expects an
    // object.
    void answer(const QString& action, const QJsonValue& data)
    {
        service().script(action, Fault::answer(Reply::ok(data)));
    }
    void openProject(const QString& id = openProjectId) { pushScreen(new ProductBaseVC(id, "列表标题")); }
    void pullBackDown() { drag(onScreen<PrjBaseInfoView>(), {0, 230}); }
    qsizetype bidCount() { return onScreen<InestRecordView>()->find<TableView>()->numberOfRows(0); }
};

} // namespace

TEST(FinancialDetailModel, WorksOutTheInvestBar)
{
    // The status is decisive first: 4 gives mode 4 despite the flags, and 3 or no status gives 3.
    // Under status 2, sale over gives 1, a low balance 0, and both together 3. Under status 1, a
    // start 3600 seconds ahead gives 2, but with pre-sale a start 60 seconds ahead gives 1; a
    // start at -5 has passed and also gives 1. Values come as text, numbers or booleans and must
    // read alike.
    const std::pair<const char*, int> modes[] = {
        {R"({"bid_status":"4","is_pre_sale":1,"is_sale_over":1})", 4},
        {R"({"bid_status":"2","is_pre_sale":1,"is_sale_over":1,"is_balance_less":1})", 3},
        {R"({"bid_status":"2","is_sale_over":1})", 1},
        {R"({"bid_status":2,"is_balance_less":true})", 0},
        {R"({"bid_status":"1","is_pre_sale":1,"start_bid_time_diff":60})", 1},
        {R"({"bid_status":"1","is_pre_sale":1,"is_balance_less":1})", 0},
        {R"({"bid_status":"1","start_bid_time_diff":"3600"})", 2},
        {R"({"bid_status":"1","start_bid_time_diff":-5,"is_balance_less":1})", 1},
        {R"({"bid_status":"3"})", 3},
        {"{}", 3},
    };
    for (const auto& [record, mode] : modes)
        EXPECT_EQ(fromJson<FinancialDetailModel>(json(record)).operateShareType(), mode) << record;

    // Whether there is an upper limit depends on the formatted text being exactly "0", while the
    // printed figures come from the raw fields. So "0.00" counts as a limit and gives "100-0".
    FinancialDetailModel model{.max_bid_amount = "0", .min_bid_amount_raw = "100", .max_bid_amount_raw = "0"};
    EXPECT_EQ(model.investNorm(), "100+");
    model.max_bid_amount = "0.00";
    EXPECT_EQ(model.investNorm(), "100-0");
}

TEST_F(ProductDetail, ShowsTheFiguresOfOddRecords)
{
    // Missing fields must still give a readable line: no maximum reads as unlimited, and no step
    // leaves the figure out. Amounts lose their separators and decimals, so "30,000,000.50"
    // becomes 30000000. A reward rate shows only with a non-zero activity, and a floating rate
    // adds a plus sign.
    const std::pair<const char*, QStringList> cases[] = {
        {R"({"prj_name":"甲","min_bid_amount":"1000","step_bid_amount":100})",
         {"甲", "1000元，100元递增", "不限", "--:--:--"}},
        {R"({"min_bid_amount":"30,000,000.50","max_bid_amount":"0.00"})", {"30000000元，元递增", "0.00元"}},
        {R"({"rate":"8.5","reward_money_rate":"1.00","activity_id":0})", {"8.5%"}},
        {R"({"rate":"8","reward_money_rate":"1.00","activity_id":"12"})", {"8", "+1.00%", "奖"}},
        {R"({"is_float":1,"wanyuan_profit_total_view":"123.45"})", {"+", "投资10,000.00到期可回款123.45+元"}},
    };
    for (const auto& [record, texts] : cases) {
        answer("Invest/pdetail", json(record));
        openProject();
        EXPECT_THAT(visibleTexts(), testing::IsSupersetOf(texts)) << record;
        // The superset match above cannot notice a text too many, so the reward mark is checked in
        // both directions.
        EXPECT_EQ(visibleTexts().contains("奖"), texts.contains("奖"));
        tap("返回");
    }
}

TEST_F(ProductDetail, TheCountdownEndsInDashes)
{
    answer("Invest/pdetail", json(R"({"end_bid_time_diff":"90"})"));
    openProject();
    EXPECT_TRUE(sees("0小时1分30秒"));
    // One second more than the 90 given, to get past the end of the countdown.
    advance(91s);
    EXPECT_TRUE(sees("--:--:--"));
}

TEST_F(ProductDetail, OnlyARefusalToReadShowsTheNotice)
{
    // Status 202 and refusals without reading permission lead to the notice. A server error, a
    // refusal whose data has can_read set, and a success with unusable data do not. None of them
    // may show an invest bar.
    const std::pair<Fault, bool> cases[] = {
        {Fault::answer(Reply::refused("项目不存在")), true},
        {Fault::body(R"({"boolen":0,"message":"项目不存在","data":[]})"), true},
        {Fault::status(202), true},
        {Fault::status(500), false},
        {Fault::body(R"({"boolen":0,"message":"稍后再试","data":{"can_read":"1"}})"), false},
        {Fault::answer(Reply::ok("没有记录")), false},
    };
    for (const auto& [fault, showsNotice] : cases) {
        service().script("Invest/pdetail", fault);
        openProject();
        EXPECT_EQ(bool(onScreen<RecommedUserBuyStateVC>()), showsNotice) << fault.reply->body.toStdString();
        // The title handed over by the list appears only together with the notice.
        EXPECT_EQ(topScreen()->title(), showsNotice ? "列表标题" : "");
        EXPECT_FALSE(onScreen<InvestOperateShareView>());
        topScreen()->pop();
    }
}

TEST_F(ProductDetail, TheFloatingRatePopupsTakeTurns)
{
    openProject(floatingProjectId);
    tap("7.00%");
    EXPECT_TRUE(sees("即: 保障收益率7.00% + 到期奖励收益率"));
    EXPECT_FALSE(sees("立即投资"));
    tap("奖励收益率如何计算？");
    EXPECT_TRUE(sees("(40%)"));
    EXPECT_FALSE(sees("预期年化收益率说明"));
    // A tap beside the popup closes just the top one: the first tap returns to the rate
    // explanation, the second to the page with its invest bar.
    tapAt({100, 40});
    EXPECT_TRUE(sees("预期年化收益率说明"));
    tapAt({100, 40});
    EXPECT_TRUE(sees("立即投资"));

    tap("7.00%");
    tap("关闭");
    EXPECT_TRUE(sees("立即投资"));
}

TEST_F(ProductDetail, ASecondPullStartsNoSecondChain)
{
    // The first link hangs, so the second visit to the details happens while the chain is still
    // running. A second chain would double the requests and could list the 10 bids twice.
    service().script("Invest/prjBaseInfo", Fault::hang());
    openProject();
    tap("详情");
    pullBackDown();
    tap("详情");
    service().release();
    settle();
    tap("投资记录");
    EXPECT_EQ(sent("Invest/prjBaseInfo").size(), 1);
    EXPECT_EQ(sent("Invest/invest_history").size(), 1);
    EXPECT_EQ(bidCount(), 10);
}

TEST_F(ProductDetail, AChainThatFilledNothingRestartsAndGoesOnPastRefusals)
{
    // An empty array fills nothing, so the chain ends before the plan is requested and the next
    // visit may start it afresh. Refusals, in contrast, are passed over without an alert, and the
    // chain reaches the bids.
    answer("Invest/prjBaseInfo", QJsonArray());
    openProject();
    tap("详情");
    EXPECT_TRUE(sent("Invest/prj_replay_plan").isEmpty());

    service().script("Invest/prjBaseInfo", Fault::answer(Reply::refused("没有信息")));
    service().script("Invest/prj_replay_plan", Fault::answer(Reply::refused("没有计划")));
    pullBackDown();
    tap("详情");
    EXPECT_FALSE(onScreen<Alert>());
    EXPECT_EQ(sent("Invest/invest_history").size(), 1);
}

TEST_F(ProductDetail, AFailedPageOfBidsIsAskedForAgain)
{
    service().script("Invest/invest_history", Fault::answer(Reply::refused("记录繁忙")));
    openProject();
    tap("详情");
    EXPECT_TRUE(sees("记录繁忙"));
    tap("确定");
    // The refusal was used up by the first request, so opening the tab asks again and gets the
    // first 10 bids.
    tap("投资记录");
    EXPECT_EQ(bidCount(), 10);

    // A refused page must not advance the page number. The second drag asks for page 2 again, not
    // page 3, and brings the list to 20.
    service().script("Invest/invest_history", Fault::answer(Reply::refused("记录繁忙")));
    drag(onScreen<InestRecordView>(), {0, -120});
    tap("确定");
    drag(onScreen<InestRecordView>(), {0, -120});
    EXPECT_EQ(lastSent("Invest/invest_history")["page"], "2");
    EXPECT_EQ(bidCount(), 20);
}

TEST_F(ProductDetail, TheInsuranceTabTriesAgainAfterAFailedLoad)
{
    openProject();
    tap("详情");
    service().setListening(false);
    tap("安全保障");
    EXPECT_FALSE(sees("正在加载中..."));

    service().setListening(true);
    // The first visit loads the page that failed before. The second finds it loaded, so the number
    // of requests stays at 1.
    for (int visit = 0; visit < 2; ++visit) {
        tap("项目信息");
        tap("安全保障");
        EXPECT_EQ(service().requests("/").size(), 1);
    }
}

TEST_F(ProductDetail, ThePlanListsItsGroupsInOrder)
{
    auto* view = stage()->add<RepaylistView>();
    view->pin().fill();
    // The groups come as an object whose keys set the order, so group 5 precedes 7 although it is
    // written last. The text in place of group 6 and the "x" inside group 7 are skipped.
    view->showPlan(fromJson<RepaylistModel>(json(R"({"list":{
        "7":[{"repay_date":"03-01","repay_periods":"2/2","pri_interest":"待定","status":"待还款"}, "x"],
        "6":"none",
        "5":[{"repay_date":"01-01","repay_periods":"募集期利息","pri_interest":"按日计息","principal":"1",
              "rest_principal":"900","status":"还款结束"}]}})")));
    // Hidden and empty labels are left out, so the joined text shows just what a reader sees in
    // the row.
    const auto textsOfRow = [view](int row) {
        QStringList texts;
        for (Label* label : view->find<TableView>()->cellAt({0, row})->findAll<Label>()) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        }
        return texts.join('|');
    };
    // A row for interest during the fundraising gets a longer title, and its amounts become dashes
    // even though a principal of 1 was sent; only the remaining 900 is printed.
    EXPECT_EQ(textsOfRow(0), "01-01 (募集期利息回款日)|(已还款)|-|-|-|900");
    EXPECT_EQ(textsOfRow(1), "03-01 (2/2)|待定");
    EXPECT_FALSE(sees("暂无数据"));

    // Here the list is an empty array instead of an object. The total must still show, next to the
    // empty message.
    view->showPlan(fromJson<RepaylistModel>(json(R"({"sum_yield":"12.00","list":[]})")));
    EXPECT_TRUE(sees("12.00"));
    EXPECT_TRUE(sees("暂无数据"));
}

TEST_F(ProductDetail, InformationWithoutBasicFactsIsStillShown)
{
    // The tips belong to the basic facts, which are absent, so they appear nowhere. The
    // description is a single object rather than a list, null and 7 are skipped, and a group
    // without values can still be tapped.
    answer("Invest/prjBaseInfo", json(R"({"prj_attribute_tips":"无处可放","base_dscr":{"k":"描述","v":"一段说明"},
        "borrower":[null,{"k":"借款方","v":[{"k":"所在地","v":"苏州"},7]},{"k":"空组"}],"cailiao":[]})"));
    openProject();
    tap("详情");
    EXPECT_TRUE(sees("一段说明"));
    EXPECT_FALSE(sees("无处可放"));
    for (const char* section : {"借款方", "空组", "公示材料"})
        tap(section);
    EXPECT_TRUE(sees("苏州"));
}

TEST_F(ProductDetail, ASwipeDownTheInsurancePageReturnsAndReloadsIt)
{
    openProject();
    tap("详情");
    tap("安全保障");
    drag(onScreen<WebView>(), {0, 120});
    EXPECT_TRUE(sees("起投金额"));
    // The page is fetched again in the background, so the second request has to be waited for.
    EXPECT_TRUE(eventually([] { return sent("/").size() == 2; }));
}

TEST_F(ProductDetail, ThePhotoBrowserRetriesEnlargesAndStopsAtItsEnds)
{
    service().script("/pictures/contract.jpg", Fault::status(404));
    openProject();
    for (const char* step : {"详情", "公示材料", "借款合同"})
        tap(step);
    EXPECT_FALSE(findView("上一张")->isEnabled());
    // The 404 was for one request, so the retry succeeds and its button goes.
    tap("点击重试");
    EXPECT_FALSE(sees("点击重试"));

    const auto dragsToNextPage = [] {
        drag(topScreen()->view(), {-150, 0});
        return bool(sees("2 / 5"));
    };
    // A tap enlarges the photo, and a drag then no longer turns the page. The second tap restores
    // the size, and the same drag reaches photo 2 of 5.
    tapAt({100, 300});
    EXPECT_FALSE(dragsToNextPage());
    tapAt({100, 300});
    EXPECT_TRUE(dragsToNextPage());
}
