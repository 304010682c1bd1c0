/*
 * Covers borrowing against a holding: the form, the confirm page with its pay sheet, the commit,
 * and the lists the loan then passes through. A loan is committed only by the last 确定 after the
 * password, and the tests count those commits and compare the balance of 50,000 before and after.
 * Scripted faults hold, drop or refuse single requests, to show that a commit is not repeated and
 * that late answers do not disturb the form. The list is tested for paging after a failure and
 * after a reload.
 */
#include "detail/FinancialDetailVC.h"
#include "records/liquidation/TransferRecordListViewController.h"
#include "records/loan/BianXianComfirmViewController.h"
#include "records/loan/BianXianFirstViewController.h"
#include "support/RecordSteps.h"
#include "support/WebSteps.h"

using namespace testing;
using sandbox::operator""_yuan;

namespace {

class Liquidation : public AppTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since signing in already uses the running app.
        AppTest::SetUp();
        signIn();
    }

    static BianXianFirstView* form() { return onScreen<BianXianFirstView>(); }
    static const QList<TransferRecordListModel>& holdings() { return onScreen<TransferRecordListView>()->pager.rows(); }
    // Goes all the way to a sent commit: the final tap is the one that sends it. A fault for the
    // commit must therefore be scripted before this is called.
    static void publish()
    {
        openLiquidationForm();
        prepareLiquidation();
        tap("确定");
    }
};

} // namespace

TEST_F(Liquidation, ALoanIsPublishedFundedAndPaidOut)
{
    openLiquidationForm();
    EXPECT_TRUE(sees("将您通过Corvenna持有的资产（"));
    type("变现利率", "8.5");
    type("变现金额", "1000");
    tap("确定");
    EXPECT_TRUE(sees("变现利率:  8.50%"));
    // 2 yuan are kept back from the 1000. The balance at the end, 50,998, rises by this amount and
    // not by the sum borrowed.
    EXPECT_TRUE(sees("实际到账金额:  998.00元"));

    tap("提交借款申请");
    tap("《借款协议》");
    EXPECT_TRUE(eventually([] { return inPage("document.title") == "借款协议"; }));
    tap("返回");
    enterPayPassword("654321");
    EXPECT_TRUE(sees("支付密码错误"));
    tap("确定");
    enterPayPassword();
    // Neither the wrong password nor the right one sends anything by itself; that takes the tap
    // that follows.
    EXPECT_THAT(sent("FastCash/doAddCash"), IsEmpty());
    doubleTap("确定");
    ASSERT_THAT(sent("FastCash/doAddCash"), SizeIs(1));
    const sandbox::Request commit = lastSent("FastCash/doAddCash");
    EXPECT_EQ(commit["cash_money"], "1000.00");
    EXPECT_EQ(commit["cash_pwd"], sandbox::demoPayPassword);
    // The password travels in the request, but must not turn up in the app's log.
    EXPECT_FALSE(logLines.join('\n').contains(sandbox::demoPayPassword));
    EXPECT_TRUE(sees("您的变现借款申请已发布成功"));

    tap("返回");
    ASSERT_TRUE(topScreen<TransferRecordListViewController>());
    EXPECT_EQ(holdings().first().left_cash_times, "2");
    tap("返回");
    tap("变现中");
    EXPECT_TRUE(sees("项目数 1"));
    EXPECT_TRUE(sees("1,000.00"));

    // Gives the sandbox time to fund the loan, which then moves from the running list to the
    // finished one.
    advance(10min);
    tap("返回");
    tap("已变现");
    EXPECT_TRUE(sees("实际变现金额(元):"));
    EXPECT_EQ(world().demoUser().balance, 50'998_yuan);
}

TEST_F(Liquidation, ContinuingReturnsToTheFormWithWhatIsLeft)
{
    openLiquidationForm();
    const Decimal before = Decimal::leading(form()->cashTextField->text());
    prepareLiquidation();
    tap("确定");
    tap("继续发起变现");
    ASSERT_TRUE(topScreen<BianXianFirstViewController>());
    // What can still be borrowed must have dropped by more than 900, so the form was worked out
    // anew after the first loan.
    EXPECT_LT(Decimal::leading(form()->cashTextField->text()), before - 900);

    prepareLiquidation("9", "200");
    tap("确定");
    tap("查看账户");
    // Just the root is left on the stack, so the user cannot go back into a finished loan.
    EXPECT_THAT(topScreen()->navigationController()->viewControllers(), SizeIs(1));
}

TEST_F(Liquidation, ARunningLoanIsCancelled)
{
    publish();
    tap("查看账户");
    openLiquidationList("变现中");
    // The first attempt is refused, and the card must stay so that the user can try again.
    service().script("FastCash/complete", Fault::answer(Reply::refused("请稍后再试")));
    tap("取消变现");
    EXPECT_TRUE(sees("请稍后再试"));
    tap("确定");

    doubleTap("取消变现");
    // One refused request and one for the double tap.
    EXPECT_THAT(sent("FastCash/complete"), SizeIs(2));
    EXPECT_TRUE(sees("暂无数据"));
    EXPECT_TRUE(sees("项目数 0"));
    EXPECT_EQ(world().demoUser().balance, 50'000_yuan);
}

TEST_F(Liquidation, ACommitWithoutAnAnswerIsNeverRepeated)
{
    service().script("FastCash/doAddCash", Fault::hang());
    publish();
    tap("提交借款申请");
    // While the commit is unanswered, neither the button nor going back may do anything.
    EXPECT_FALSE(seesPaySheet());
    tap("返回");
    EXPECT_TRUE(topScreen<BianXianComfirmViewController>());
    advance(31s);
    EXPECT_TRUE(sees("网络连接超时"));
    EXPECT_FALSE(sees("重试"));
    tap("确定");
    EXPECT_THAT(sent("FastCash/doAddCash"), SizeIs(1));

    service().script("FastCash/doAddCash", Fault::drop());
    tap("提交借款申请");
    enterPayPassword();
    tap("确定");
    EXPECT_TRUE(sees("网络连接错误"));
    EXPECT_FALSE(sees("重试"));
    // One commit for each time the user submitted: the one that hung and the one that was dropped.
    EXPECT_THAT(sent("FastCash/doAddCash"), SizeIs(2));
}

TEST_F(Liquidation, AnAcceptedCommitWithoutDataIsASuccess)
{
    // The reply accepts the loan but holds a bare true in place of its details. The success page
    // must open all the same.
    scriptData("FastCash/doAddCash", "true");
    publish();
    tap("继续发起变现");
    EXPECT_TRUE(topScreen<BianXianFirstViewController>());
}

TEST_F(Liquidation, TheFormFollowsOnlyTheNewestRateAndKeepsAnEditedAmount)
{
    openLiquidationForm();
    const auto tipColor = [] { return static_cast<Label*>(findView("变现利率须在"))->textColor(); };
    type("变现利率", "99");
    EXPECT_EQ(tipColor(), QColor(Qt::red));
    type("变现利率", "6");
    EXPECT_NE(tipColor(), QColor(Qt::red));
    // A valid rate fills in the largest amount by itself. It is kept to show that the field does
    // not change below.
    const QString maximum = form()->cashTextField->text();
    EXPECT_TRUE(sees(maximum + "元"));

    service().script("FastCash/settingRate", Fault::hang());
    // Makes the rate 60 and then 6 again while the first answer is held. When that answer arrives
    // it is out of date and may change neither the colour nor the amount.
    typeKeys("0");
    pressKey(Qt::Key_Backspace);
    service().release();
    settle();
    EXPECT_NE(tipColor(), QColor(Qt::red));
    EXPECT_EQ(form()->cashTextField->text(), maximum);

    service().script("FastCash/settingRate", Fault::hang());
    type("变现金额", "500");
    // Makes sure that a rate request really is waiting, or its release would prove nothing about
    // the typed 500.
    ASSERT_EQ(service().hangingCount(), 1);
    service().release();
    settle();
    EXPECT_EQ(form()->cashTextField->text(), "500");
}

TEST_F(Liquidation, TheFormSaysWhatIsWrongAndKeepsWhatWasTyped)
{
    openLiquidationForm();
    for (const auto& [rate, amount, complaint] : {std::tuple{"", "500", "变现利率不能为空"},
                                                  {"8", "", "变现金额不能为空"},
                                                  {"8", "999999", "变现金额不能大于可变现资产价值"}}) {
        type("变现利率", rate);
        type("变现金额", amount);
        tap("确定");
        EXPECT_TRUE(sees(complaint));
        tap("确定");
        // The amount must stay as typed, even the one that is too large, so the user can correct
        // it.
        EXPECT_EQ(form()->cashTextField->text(), amount);
    }
}

TEST_F(Liquidation, TheListPagesAgainAfterAReload)
{
    openLiquidationList("可变现");
    EXPECT_TRUE(sees("项目数 12"));
    // The second page fails, which must leave the first ten rows and let the next scroll ask again
    // for the missing two.
    service().script("FastCash/FastCashList", Fault::status(500));
    wheel(onScreen<TableView>(), 100);
    EXPECT_THAT(holdings(), SizeIs(10));
    wheel(onScreen<TableView>(), 100);
    EXPECT_THAT(holdings(), SizeIs(12));

    // Back to the top, so that the first card is on screen to be tapped.
    onScreen<TableView>()->setContentOffset({});
    tap(onFirstCard("立即变现"));
    prepareLiquidation();
    tap("确定");
    tap("返回");
    // The list has started over at page one after the loan. The pager must know this too, or the
    // next scroll would not bring the last two rows.
    EXPECT_THAT(holdings(), SizeIs(10));
    wheel(onScreen<TableView>(), 100);
    EXPECT_THAT(holdings(), SizeIs(12));
}

TEST_F(Liquidation, ACardOpensItsContractPlanAndProject)
{
    openLiquidationList("可变现");
    // Copied, because the checks below use it after the list has left the screen.
    const TransferRecordListModel holding = holdings().first();
    tap(onFirstCard("查看合同"));
    EXPECT_EQ(topScreen()->title(), "借款协议");
    EXPECT_TRUE(eventually([&] { return inPage("document.body.innerText").contains(holding.prj_order_id); }));
    tap("返回");
    tap(onFirstCard("还款列表"));
    EXPECT_EQ(lastSent("Invest/order_replay_plan")["order_id"], holding.prj_order_id);
    tap("返回");
    tap(onFirstCard(holding.prj_name));
    EXPECT_TRUE(topScreen<FinancialDetailVC>());
}
