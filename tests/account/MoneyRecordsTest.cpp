/*
 * Checks the rows and screens of the money history: what a reused cell shows, how lists take their
 * answers, how a cancelled withdrawal ends and where entries lead. The first test fills cells
 * directly on a bare stage; the others sign in, open a screen and act on it, scripting the service
 * before the action where a special answer is needed.
 */
#include "account/history/ExtractMoneyListVC.h"
#include "account/history/FundRecordViewController.h"
#include "account/history/IncomeRecordCell.h"
#include "account/history/IncomeViewController.h"
#include "account/history/RechargeListViewController.h"
#include "support/AppTest.h"

using MoneyRecords = AppTest;

namespace {

// Labels with no text still add an empty part, so text left over from an earlier record shows up
// between the bars.
QString textsOf(const View* view)
{
    QStringList texts;
    for (const Label* label : view->findAll<Label>())
        texts << label->text();
    return texts.join('|');
}

} // namespace

TEST_F(MoneyRecords, aReusedRowShowsOnlyItsOwnRecord)
{
    View* host = stage();
    auto* flow = host->add<IncomeRecordCell>();
    // The fullest record comes first, so the sparser ones after it reveal any text that was not
    // cleared.
    const std::pair<IncomeRecordModel, QString> flows[] = {
        {{"7", "今天", "说明", "5", "3", "2", "2", "9"}, "免费提现额度|今天|2 解冻|5 冻结|可用余额(元):|9|备注:  说明"},
        {{"1", {}, {}, "5", "1", "2", "1"}, "充值||5 存入||可用余额(元):||"},
        {{"9", {}, {}, "5", "0"}, "|||5|可用余额(元):||"},
    };
    for (const auto& [record, texts] : flows) {
        flow->incomeRecordCellAssignValueWithModel(record);
        EXPECT_EQ(textsOf(flow), texts);
    }

    auto* withdrawal = host->add<ExtractMoneyListCell>();
    withdrawal->extractMoneyListCellAssignValueWithModel({"1", "CMB", "6225001234", "8", "今天", "2"});
    EXPECT_EQ(textsOf(withdrawal), "￥8|今天|成功|尾号1234");
    // An account number of three digits is too short for a four-digit ending and gives "-", while
    // the unknown status "9" gives an empty text.
    withdrawal->extractMoneyListCellAssignValueWithModel({.bank = "nobank", .out_account_no = "123", .status = "9"});
    EXPECT_EQ(textsOf(withdrawal), "-|-||-");

    auto* recharge = host->add<RechargeListTableViewCell>();
    recharge->RechargeListTableViewCellAssignWithModel({"1", "8", "今天", "2"});
    recharge->RechargeListTableViewCellAssignWithModel({"2", "9", "昨天", "1"});
    EXPECT_EQ(textsOf(recharge), "￥9|昨天|");
}

TEST_F(MoneyRecords, aFirstPageOfTextEmptiesTheWithdrawals)
{
    signIn();
    open(new ExtractMoneyListVC);
    service().script("PayAccount/getUserCashoutRecord", Fault::answer(Reply::ok(QJsonObject{{"data", "没有记录"}})));
    wheel(onScreen<SwipeLoadListView>(), -10);
    EXPECT_FALSE(sees("尾号"));
    EXPECT_TRUE(sees("暂无数据"));
}

TEST_F(MoneyRecords, aCancellationLeavesTheDetailUnlessItFailsInSilence)
{
    signIn();
    open(new ExtractMoneyListVC);
    tap("待处理");
    // A refusal without a message keeps the detail open; the accepted cancellation below returns
    // to the list, which loads a second time.
    service().script("PayAccount/cancelCashout", Fault::body(R"({"boolen":"0"})"));
    tap("取消");
    EXPECT_TRUE(sees("申请时间:"));
    service().script("PayAccount/cancelCashout", Fault::body(R"({"boolen":"1"})"));
    tap("取消");
    EXPECT_NE(topScreen<ExtractMoneyListVC>(), nullptr);
    EXPECT_EQ(sent("PayAccount/getUserCashoutRecord").size(), 2);
}

TEST_F(MoneyRecords, rechargesPageAndOpenTheirDetail)
{
    signIn();
    open(new RechargeListViewController);
    auto* list = onScreen<SwipeLoadListView>();
    wheel(list, 100);
    EXPECT_EQ(lastSent("PayAccount/getUserRechargeRecord")["p"], "2");
    EXPECT_GT(list->numberOfRows(0), 10);
    tap("失败");
    EXPECT_TRUE(sees("连连支付"));
    EXPECT_FALSE(sees("支付流水号:"));
}

TEST_F(MoneyRecords, theIndexShowsWhatCanBeWithdrawnAndOpensItsEntries)
{
    signIn();
    open(new FundRecordViewController);
    EXPECT_TRUE(sees("可提现额度50,000.00元"));
    const std::pair<const char*, const char*> entries[] = {
        {"充值", "充值"}, {"充值记录", "充值"}, {"提现", "提现"}, {"提现记录", "提现"}, {"收支记录", "收支记录"}};
    for (const auto& [entry, title] : entries) {
        tap(entry);
        EXPECT_EQ(topScreen()->title(), title) << entry;
        // Each round has to return to the index, where the next entry is found.
        tap("返回");
    }
}

TEST_F(MoneyRecords, theInformationPanelSlidesInAndOutAndEndsWithItsScreen)
{
    signIn();
    auto* screen = open(new IncomeViewController);
    // The second round shows that the panel can be opened again after it was closed.
    for (int round = 0; round < 2; ++round) {
        screen->safeensuredidSelectRowAtIndexPath({0, 0});
        settle();
        EXPECT_TRUE(sees("回购承诺"));
        tap("关闭");
        EXPECT_FALSE(sees("回购承诺"));
    }
    tap("返回");
    // The panel is looked for in the window, not in the screen, so leaving the screen has to take
    // it away too.
    EXPECT_EQ(appWindow()->find<YCCustomAlertView>(), nullptr);
}
