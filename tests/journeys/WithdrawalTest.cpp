/*
 * Plays withdrawals through the app's screens against a sandbox service, and compares the texts on
 * screen, the logged requests and the sandbox user's balance. The usual path is the form, the fee
 * request, the pay sheet and then applyCashout; the tests break into it with scripted replies. A
 * script must be set before the tap that sends its request, and it serves one request. The
 * expected balances start from a demo user with 50,000 yuan.
 */
#include "account/tab/WealthHomeController.h"
#include "account/withdrawal/ExtractMoneyView.h"
#include "sandbox/Appointments.h"
#include "support/AccountSteps.h"
#include "support/EntrySteps.h"
#include "support/Paying.h"
#include "ui/SwipeLoadListView.h"

using namespace sandbox;
using testing::ElementsAre;
using Withdrawal = AppTest;

namespace {

constexpr auto applyCashout = "PayAccount/applyCashout";

// Goes straight from the amount to the pay password, so it suits amounts for which nothing has to
// be confirmed in between.
void withdraw(const QString& amount)
{
    submitAmount(amount);
    enterPayPassword();
}

} // namespace

TEST_F(Withdrawal, toABoundCardShowsTheFeeAndAgreesWithTheRecords)
{
    openWithdrawal();
    // Emptied once the form is open, so that the single event expected below belongs to the
    // withdrawal and not to the way there.
    outsideLog.attributionEvents.clear();
    EXPECT_TRUE(sees("招商银行 尾号6688"));
    EXPECT_FALSE(sees("卡号"));
    submitAmount("12000.50");
    EXPECT_EQ(lastSent("Appoint/is_trigger_tips")["type"], "2");
    // The fee comes out of the amount and is not added to it: 12,000.50 less 2.50 arrives as
    // 11,998.00, while the balance falls by the whole 12,000.50, from 50,000 to 37,999.50.
    EXPECT_TRUE(sees("实际到账金额(元):11998.00"));
    EXPECT_TRUE(sees("提现转账费用(元):2.50"));

    // A wrong password has to be stopped before applyCashout goes out, so no such request is in
    // the log once the alert is closed.
    enterPayPassword("111111");
    tap("确定");
    EXPECT_TRUE(sent(applyCashout).isEmpty());
    enterPayPassword();
    EXPECT_TRUE(sees("提现完成"));
    EXPECT_TRUE(sees("24:00前到账"));
    EXPECT_EQ(outsideLog.attributionEvents.size(), 1);

    tap("确定");
    EXPECT_TRUE(sees("37,999.50"));
    tap("资金记录");
    EXPECT_TRUE(sees("12,000.50 支出"));
    EXPECT_TRUE(sees("37,999.50"));
}

TEST_F(Withdrawal, everyRefusalOffersAnotherTryAndEverySuccessEndsTheForm)
{
    openWithdrawal();
    withdraw("5");
    EXPECT_TRUE(sees("单笔提现金额不能低于10元"));
    tap("重新提现");

    service().script(applyCashout, Fault::body(R"({"boolen":"0"})"));
    withdraw("100");
    EXPECT_TRUE(sees("提现失败"));
    tap("重新提现");

    // A boolen of "1" is enough for success, even with an empty list as data, and the form's
    // button is gone afterwards.
    service().script(applyCashout, Fault::body(R"({"boolen":"1","data":[]})"));
    withdraw("200");
    EXPECT_EQ(lastSent(applyCashout)["money"], "200");
    EXPECT_TRUE(sees("提现完成"));
    EXPECT_FALSE(sees("免费提现"));
}

TEST_F(Withdrawal, toANewCardAtASearchedBranch)
{
    openWithdrawal();
    pickEntry(4);
    submitAmount("300");
    EXPECT_TRUE(sees("请输入银行卡号"));
    tap("确定");
    type("卡号", "6217000010001234567");

    openBranches();
    tap("建设银行杭州城西支行");
    type("请输入搜索内容", "高新");
    pressKey(Qt::Key_Return);
    tap("确定");
    EXPECT_TRUE(sees("请重新选择开户行")); // the tick was on a row that the search has not got
    tap("确定");
    tap("建设银行杭州高新支行");
    tap("确定");

    // The 300 typed before the card number was asked for is still in the form, so the button alone
    // submits it again.
    tap("免费提现");
    enterPayPassword();
    EXPECT_TRUE(sees("提现完成"));
    const BankCard saved = world().demoUser().cards.last();
    EXPECT_THAT((QStringList{saved.bankCode, saved.number, saved.branch}),
                ElementsAre("CCB", "6217000010001234567", "建设银行杭州高新支行"));
    EXPECT_EQ(world().demoUser().balance, 49'700_yuan);
}

TEST_F(Withdrawal, aChosenBranchServesOnlyItsOwnEntryAndForm)
{
    // Joins the three branch fields of the latest request, so an empty result means that none of
    // them carried a value.
    const auto sentBranch = [] {
        const Request request = lastSent(applyCashout);
        return request["sub_bank_id"] + request["code"] + request["temp_pcode"];
    };
    openWithdrawal();
    pickEntry(1);
    openBranches();
    tap("确定");
    pickEntry(-1);
    // 5 is refused for being under 10 yuan, and the refusal offers 重新提现, which lets one test send
    // several forms.
    withdraw("5");
    EXPECT_EQ(sentBranch(), "");

    tap("重新提现");
    openBranches();
    tap("确定");
    withdraw("5");
    EXPECT_NE(sentBranch(), "");
    tap("重新提现");
    withdraw("5");
    EXPECT_EQ(sentBranch(), "");
    tap("帐户概况");
    EXPECT_NE(topScreen<WealthHomeController>(), nullptr);
}

TEST_F(Withdrawal, whatTheSheetShowsIsWhatIsSent)
{
    openWithdrawal();
    // Holding this reply back leaves time to edit the submitted amount. The two extra digits turn
    // the field into 10000, yet the sheet and the deduction must keep to 100: 50,000 - 100 =
    // 49,900.
    service().script("Appoint/is_trigger_tips", Fault::hang());
    submitAmount("100");
    tap("提现金额");
    typeKeys("00");
    service().release();
    settle();
    EXPECT_EQ(visibleTexts().count("提现金额(元):100"), 1);
    enterPayPassword();
    EXPECT_EQ(world().demoUser().balance, 49'900_yuan);
}

TEST_F(Withdrawal, goesOnAfterAConflictAndAfterAnUnusableFee)
{
    world().state<Appointments>().add(world().demoUser());
    openWithdrawal();
    // The reply succeeds but carries a string in place of the fee. It is used up by the first try,
    // so the second tap on 免费提现 can reach the sheet.
    service().script("PayAccount/getCashoutFee", Fault::answer(Reply::ok("")));
    submitAmount("100");
    EXPECT_TRUE(sees("该项目暂时无法投资,请重新投资。"));
    tap("确定");
    EXPECT_FALSE(seesPaySheet());
    tap("免费提现");
    tap("确定");
    EXPECT_TRUE(seesPaySheet());
}

TEST_F(Withdrawal, isSentOnceDespiteADoubleTapAndALaterInvestment)
{
    openWithdrawal();
    tap("提现金额");
    typeKeys("100");
    tap("收起键盘");
    doubleTap("免费提现");
    EXPECT_EQ(sent("PayAccount/getCashoutFee").size(), 1);
    // The second password's digits follow at once, and the investment later asks for a password of
    // its own. applyCashout is counted at the very end so that the count covers both.
    typeKeys(demoPayPassword + demoPayPassword);
    tap("确定");

    openProject("2001");
    tap("立即投资");
    enterPayPassword();
    EXPECT_EQ(sent("Invest/pbuyN").size(), 1);
    EXPECT_EQ(sent(applyCashout).size(), 1);
}

TEST_F(Withdrawal, withoutAnAnswerIsNeitherRepeatedNorCalledAFailure)
{
    // The hung request ends as a timeout, for which the test waits 31 seconds; a dropped
    // connection and a body that is not JSON share the other alert.
    const std::pair<Fault, QString> cases[] = {
        {Fault::hang(), "网络连接超时"}, {Fault::drop(), "网络连接错误"}, {Fault::body("<html>"), "网络连接错误"}};
    openAccountTab();
    for (const auto& [fault, alert] : cases) {
        service().clearLog();
        service().script(applyCashout, fault);
        tap("提现");
        withdraw("100");
        advance(31s);
        EXPECT_TRUE(sees(alert));
        EXPECT_FALSE(sees("重试"));
        tap("确定");
        EXPECT_FALSE(sees("提现失败"));
        EXPECT_EQ(sent(applyCashout).size(), 1);
        tap("返回");
    }
}

TEST_F(Withdrawal, aPendingOneIsFoundInTheRecordsAndItsCancelRestoresTheBalance)
{
    const Fen before = world().demoUser().balance;
    openWithdrawal();
    withdraw("1234.56");
    EXPECT_TRUE(sees("提现完成"));
    tap("确定");
    EXPECT_EQ(world().demoUser().balance, before - 123'456);
    EXPECT_TRUE(sees(grouped(before - 123'456)));
    QString id;
    for (const LedgerEntry& entry : world().ledgerOf(world().demoUser())) {
        // Amounts are in fen and outgoing money is negative, so 1234.56 yuan is looked up as
        // -123456. The id ties this entry to the detail and cancel requests below.
        if (entry.kind == LedgerEntry::Withdrawal && entry.amount == -123'456)
            id = entry.id;
    }

    tap("提现");
    tap("提现记录");
    EXPECT_EQ(lastSent("PayAccount/getUserCashoutRecord")["p"], "1");
    // The list is looked up once, while the records are on screen, and kept in the lambda. It can
    // so be read again after the detail has been opened and left, with the first row's texts taken
    // afresh.
    const auto newest = [list = onScreen<SwipeLoadListView>()] {
        QStringList texts;
        if (const TableCell* row = list->cellAt({0, 0})) {
            for (const Label* label : row->findAll<Label>())
                texts << label->text();
        }
        return texts;
    };
    EXPECT_THAT(newest(), testing::IsSupersetOf({"￥1,234.56", "待处理"}));

    tap("￥1,234.56");
    EXPECT_EQ(lastSent("PayAccount/getUserCashoutDetail")["id"], id);
    EXPECT_TRUE(sees("1,234.56"));
    EXPECT_TRUE(sees("待处理"));
    tap("取消");
    EXPECT_TRUE(sees("提现已取消"));
    tap("确定");
    ASSERT_EQ(sent("PayAccount/cancelCashout").size(), 1);
    EXPECT_EQ(sent("PayAccount/cancelCashout")[0].method, "POST");
    EXPECT_EQ(sent("PayAccount/cancelCashout")[0]["id"], id);
    EXPECT_THAT(newest(), testing::IsSupersetOf({"￥1,234.56", "取消"}));
    EXPECT_EQ(world().demoUser().balance, before);

    // The form that the records were opened from counts the money that came back.
    tap("返回");
    ASSERT_NE(onScreen<ExtractMoneyView>(), nullptr);
    EXPECT_TRUE(sees(grouped(before) + "元"));
    EXPECT_TRUE(sees("此次最多可提现" + grouped(before) + "元"));
    EXPECT_FALSE(sees(grouped(before - 123'456) + "元"));
    tap("返回");
    ASSERT_NE(topScreen<WealthHomeController>(), nullptr);
    EXPECT_TRUE(sees(grouped(before)));
}

TEST_F(Withdrawal, theFundRecordIndexShowsWhatCanBeWithdrawnAfterAWithdrawalAndItsCancel)
{
    const QString before = grouped(world().demoUser().balance);
    const QString after = grouped(world().demoUser().balance - 123'456);
    openAccountTab();
    tap("可用余额(元)");
    EXPECT_TRUE(sees("可提现额度" + before + "元"));

    tap("提现");
    withdraw("1234.56");
    // This form was opened from the fund records, so closing the result leads back there and not
    // to the account tab.
    tap("确定");
    ASSERT_EQ(topScreen()->title(), "资金记录");
    EXPECT_EQ(lastSent("PayAccount/fundRecordIndex").method, "GET");
    EXPECT_TRUE(sees("可提现额度" + after + "元"));

    tap("提现记录");
    tap("￥1,234.56");
    tap("取消");
    tap("确定");
    tap("返回");
    ASSERT_EQ(topScreen()->title(), "资金记录");
    EXPECT_TRUE(sees("可提现额度" + before + "元"));
}
