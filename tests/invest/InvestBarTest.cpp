/*
 * Drives the bar that sells a project through a simulated app: typing an amount, following the
 * project's status, counting down to a sale and paying. Tests stage the bar, then steer it with
 * taps or by passing reloadShareView a changed set-up, and read the outcome from the screen or
 * from the requests that the service logged. Scripted replies produce refusals and hung calls,
 * while advance and settle let time and transitions pass before a check.
 */
#include "core/web/NewproductWebViewController.h"
#include "core/web/ZUPWebViewController.h"
#include "invest/AmountEntry.h"
#include "support/Investing.h"

using namespace sandbox;
using InvestBar = AppTest;

TEST_F(InvestBar, TheKeypadEditsTheAmountExactly)
{
    stageInvestBar();
    EXPECT_TRUE(sees("50000"));
    const struct {
        const char* start;
        const char* key;
        const char* result;
    } cases[] = {{"", "00", ""},      {"5", "00", "500"},
                 {"0", "5", "5"},     {"0", ".", "0."},
                 {"1.5", ".", "1.5"}, {"", "+", "1000.00"},
                 {"500", "-", "500"}, {"1000", "-", "0.00"},
                 {"", "删除", ""},    {"16777217.01", "+", "16778217.01"}};
    for (const auto& [start, key, result] : cases) {
        enterInvestAmount(start);
        tap(key);
        EXPECT_EQ(onScreen<AmountEntry>()->text(), result) << start << " " << key;
    }
    // A tap outside the keypad closes it, and the amount of the last row must then stand in a
    // plain label, not in an entry field.
    tapAt({100, 100});
    EXPECT_FALSE(onScreen<CustomKeyboardViewNew>());
    EXPECT_TRUE(dynamic_cast<Label*>(findView("16778217.01")));
}

TEST_F(InvestBar, EachStatusHasItsLook)
{
    signIn();
    const std::pair<QString, const char*> looks[] = {{preSaleProjectId, "预售投资"},
                                                     {soldOutPreSaleProjectId, "预售结束"},
                                                     {countdownProjectId, "后开始投资"},
                                                     {repayingProjectId, "还款"}};
    for (const auto& [id, text] : looks) {
        stageInvestBar(id);
        EXPECT_TRUE(sees(text));
        EXPECT_FALSE(sees("立即投资"));
        // Leaves the project's screen, so that the next status is looked for on a fresh bar and
        // not found on the one before.
        topScreen()->pop();
        settle();
    }
}

TEST_F(InvestBar, TheCountdownsEndComparesTheLargestAmountWithTheWholeMinimum)
{
    signIn();
    InvestOperateShareView* bar = stageInvestBar(countdownProjectId);
    InvestOperateShareManager setUp = barSetUp(countdownProjectId);
    setUp.detailModel.start_bid_time_diff = "2";
    // The comma matters: a parser that stopped at it would read a minimum of 1 and let 999
    // through. Read whole, the minimum is 1000, so 999 leads to a recharge and 1000 may invest. An
    // empty or refused answer counts as too little.
    setUp.detailModel.min_bid_amount = "1,000.00";
    const std::pair<Reply, const char*> cases[] = {{Reply::ok("999"), "立即充值"},
                                                   {Reply::ok("1000"), "立即投资"},
                                                   {Reply::ok(""), "立即充值"},
                                                   {Reply::refused("可用余额不足"), "立即充值"}};
    for (const auto& [reply, button] : cases) {
        service().script("Invest/getMaxInvestMoney", Fault::answer(reply));
        bar->reloadShareView(setUp);
        // Four seconds outlast the countdown of 2, at whose end the bar asks for the largest
        // amount and picks its button.
        advance(4s);
        EXPECT_TRUE(sees(button)) << reply.body.toStdString();
    }

    // Starts a fifth countdown and replaces it at once with a status that has none. The four
    // requests are those of the cases above; a timer left running would make a fifth.
    bar->reloadShareView(setUp);
    bar->reloadShareView(barSetUp(repayingProjectId));
    advance(4s);
    EXPECT_EQ(sent("Invest/getMaxInvestMoney").size(), 4) << "another look stops the countdown";
}

TEST_F(InvestBar, APromotionShowsItsFixedAmountAndSellsThat)
{
    InvestOperateShareView* bar = stageInvestBar();
    InvestOperateShareManager setUp = barSetUp(openProjectId);
    setUp.isFromDoubleOne = true;
    setUp.activityNum = "1100";
    bar->reloadShareView(setUp);
    // With a fixed amount the field must not open the keypad, or the buyer could change what the
    // promotion sells.
    tap("投资金额");
    EXPECT_FALSE(onScreen<CustomKeyboardViewNew>());
    EXPECT_FALSE(sees("50000"));
    tap("立即投资");
    EXPECT_TRUE(sees("￥1100"));
}

TEST_F(InvestBar, WhatIsPaidIsWhatTheSheetShowedEvenAfterAReload)
{
    InvestOperateShareView* bar = stageInvestBar(preSaleProjectId);
    askToInvest("300");
    EXPECT_TRUE(sees("预售金额:  ￥300"));
    tap("《服务协议》");
    EXPECT_EQ(topScreen<ZUPWebViewController>()->agreementId, 10);
    tap("返回");
    // Moves the bar to another project while the sheet is open. The commit must still carry the
    // pre-sale project, its 300 and the pre-sale flag, since those are what the user agreed to.
    bar->reloadShareView(barSetUp(openProjectId));
    settle();
    enterPayPassword();
    const Request commit = lastSent("Invest/pbuyN");
    EXPECT_EQ(QStringList({commit["prj_id"], commit["money"], commit["is_pre_buy"], commit["reward_type"]}),
              QStringList({preSaleProjectId, "300", "1", "0"}));
}

TEST_F(InvestBar, ALowBalanceLeadsToTheRechargePages)
{
    signIn(lowBalanceMobile);
    InvestOperateShareView* bar = stageInvestBar();
    tap("立即充值");
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.endsWith("#/addBank"));
    EXPECT_TRUE(InvestOperateShareView::operateShareViewIsHidden(topScreen()));
    topScreen()->pop();

    InvestOperateShareManager setUp = barSetUp(openProjectId);
    // This form of the bar offers the recharge under another button, which leads to a different
    // page from the one above.
    setUp.operateShareType = InvestOperateShareManager::AmountEntry;
    bar->reloadShareView(setUp);
    settle();
    tap("去充值");
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.contains("#/submitPaydevice=1&deviceId="));
}

TEST_F(InvestBar, ItsKeypadAndItsSheetGoWithIt)
{
    for (const bool opensSheet : {false, true}) {
        stageInvestBar();
        opensSheet ? askToInvest("100") : enterInvestAmount("100");
        InvestOperateShareView::removeOperateShareViewFromCurrentVC(topScreen());
        settle();
        EXPECT_FALSE(onScreen<Keypad>());
        EXPECT_TRUE(InvestOperateShareView::operateShareViewIsHidden(topScreen()));
        // The back button has to be reachable again: with a leftover sheet in the way, the stack
        // would not return to its root.
        tap("返回");
        EXPECT_EQ(topScreen()->navigationController()->viewControllers().size(), 1);
    }
}

TEST_F(InvestBar, ACommitThatNeverLeftCanBeRetried)
{
    stageInvestBar();
    askToInvest("100");
    // Holding the password check open gives the test a moment to cut the connection between the
    // check and the commit. The check's answer is then released, but the commit that follows it
    // finds nobody listening.
    service().script("PayPassword/checkPayPassword", Fault::hang());
    enterPayPassword();
    service().setListening(false);
    service().release();
    settle();
    EXPECT_TRUE(sees("网络连接错误"));

    service().setListening(true);
    doubleTap("重试");
    EXPECT_TRUE(sees("投资成功!"));
    // 50,000 less a single payment of 100, although the retry was tapped twice.
    EXPECT_EQ(world().demoUser().balance, 49'900_yuan);
}
