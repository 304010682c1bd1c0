/*
 * Takes users through paying for a project: the amount, the pay sheet, the password check and the
 * commit that makes the order. Check and commit are separate requests, so a fault can be scripted
 * at either one. Several tests hold an answer back, act in the meantime and then release it, to
 * see that a late answer does no harm. The sandbox's balances and the number of commits show
 * whether money moved, whatever the screen says.
 */
#include "support/Investing.h"
#include "core/web/ZUPWebViewController.h"
#include "invest/success/InvestSuccessVC.h"
#include "platform/WebView.h"
#include "sandbox/Appointments.h"

#include <QClipboard>
#include <QElapsedTimer>

using namespace sandbox;

namespace {

using Investing = AppTest;
constexpr auto commit = "Invest/pbuyN";
constexpr auto check = "PayPassword/checkPayPassword";

// Signs in as the given user and leaves the project's detail page open. The name to tap comes from
// the sandbox, so the tests need only the project's id.
void openProject(const QString& mobile = demoMobile, const QString& projectId = openProjectId)
{
    signIn(mobile);
    tap("项目");
    tap(world().findProject(projectId)->name);
}

/// Saves the window where JOURNEY_PICTURES says, as scripts/run has it do when there is no display.
void picture(const QString& name)
{
    const QString folder = qEnvironmentVariable("JOURNEY_PICTURES");
    if (folder.isEmpty())
        return;
    // A page is painted by another process, a little after it has loaded.
    QElapsedTimer waited;
    waited.start();
    // Without a web page the condition holds at once. With one it holds after 1200 ms on the real
    // clock, which QElapsedTimer reads.
    EXPECT_TRUE(eventually([&] { return !onScreen<WebView>() || waited.hasExpired(1200); }));
    EXPECT_TRUE(screenshot().save(folder + '/' + name + ".png"));
}

} // namespace

TEST_F(Investing, FromTheListToASharedRedPacket)
{
    User& user = world().demoUser();
    const qsizetype ordersBefore = world().ordersOf(user).size();
    signIn();
    tap("项目");
    picture("01-list");
    tap(world().findProject(openProjectId)->name);
    picture("02-detail");
    enterInvestAmount("5000");
    picture("03-amount");
    tap("立即投资");
    tap("使用红包(元) : 20");
    // The coupon takes the place of the offered red packet: the order runs at 9.50% and costs the
    // full 5000, leaving 45,000 of 50,000.
    tap("1%加息券");
    picture("04-reward");
    tap("确定");
    EXPECT_TRUE(sees("预期年化利率: 9.50%"));

    tap("《借款协议》");
    ASSERT_TRUE(topScreen<ZUPWebViewController>());
    EXPECT_EQ(lastSent("/Index/Protocol/view")["prj_id"], openProjectId);
    EXPECT_FALSE(seesPaySheet() || sees("立即投资"));
    picture("05-agreement");
    tap("返回");
    // The last digit submits by itself, so the picture of the sheet has to be taken before it is
    // entered.
    enterPayPassword(demoPayPassword.left(5));
    picture("06-pay-sheet");
    enterPayPassword(demoPayPassword.right(1));

    ASSERT_TRUE(topScreen<InvestSuccessVC>());
    picture("07-success");
    tap("摇一摇");
    EXPECT_FALSE(sees("立即投资"));
    picture("08-red-packet");
    // The button is part of the web page, so a script clicks it. The share sheet follows a little
    // later, hence the wait.
    runScript(onScreen<WebView>(), "document.getElementById('toShare').click(); ''");
    ASSERT_TRUE(eventually([] { return bool(sees("分享到")); }));
    picture("09-share");
    tap("微信好友");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("/redPacket?id="));

    EXPECT_EQ(user.balance, 45'000_yuan);
    ASSERT_EQ(world().ordersOf(user).size(), ordersBefore + 1);
    // Rates are kept in hundredths of a percent, so 950 is the 9.50% shown on the sheet. The
    // newest order comes first.
    EXPECT_EQ(world().ordersOf(user).first()->rate, 950);
    EXPECT_EQ(sent(commit).size(), 1);

    tap("返回");
    tap("继续投资");
    EXPECT_FALSE(onScreen<InvestOperateShareView>());
}

TEST_F(Investing, AUserWithoutAPayPasswordSetsOneAndInvests)
{
    openProject(noPayPasswordMobile);
    askToInvest("1000");
    tap("马上设置");
    EXPECT_FALSE(sees("返回"));
    // The new password is asked for twice and must match.
    for (int entry = 0; entry < 2; ++entry) {
        tapKeys("246810");
        tap("确定");
    }
    EXPECT_TRUE(sees("支付密码设置成功"));
    tap("确定");

    askToInvest("1000");
    enterPayPassword("246810");
    EXPECT_TRUE(sees("投资成功!"));
    EXPECT_EQ(world().findUser(noPayPasswordMobile)->balance, 19'000_yuan);
}

TEST_F(Investing, EachObstacleHasItsOwnTextAndCommitsNothing)
{
    User& user = world().demoUser();
    openProject();
    // Starts on the detail page and ends there without a pay sheet, so calls can follow one
    // another.
    const auto meets = [](const QString& amount, const QString& text, const QString& button) {
        askToInvest(amount);
        EXPECT_TRUE(sees(text));
        tap(button);
        EXPECT_FALSE(seesPaySheet());
    };
    // Empties the name and keeps the old one. It is put back after the check, or this obstacle
    // would hide the next ones.
    const QString realName = std::exchange(user.realName, {});
    meets("1000", "充值成功后系统自动进行实名认证!", "取消");
    user.realName = realName;
    meets("", "投资金额不能为空", "确定");
    // Neither the missing name nor the empty amount may get as far as this request.
    EXPECT_THAT(sent("Appoint/is_trigger_tips"), testing::IsEmpty());
    meets("60000", "可用余额不足", "确定");
    world().state<Appointments>().add(user);
    meets("1000", "该项目暂时无法投资,请重新投资。", "取消");

    // Accepting the tip goes on to the pay sheet, where the wrong password is the last obstacle.
    tap("立即投资");
    tap("确定");
    enterPayPassword("111111");
    EXPECT_TRUE(sees("支付密码错误"));
    tap("确定");
    EXPECT_EQ(payPasswordDots(), 0);
    EXPECT_THAT(sent(commit), testing::IsEmpty());
    EXPECT_EQ(user.balance, 50'000_yuan);
}

TEST_F(Investing, ADoubleTapAndKeysDuringTheCheckMakeOneOrder)
{
    openProject();
    enterInvestAmount("100");
    doubleTap("立即投资");
    EXPECT_EQ(sent("Invest/pbuyCheck").size(), 1);
    // Holds the check open, so that the keys and the agreement tapped next arrive while it is
    // running. They must change nothing.
    service().script(check, Fault::hang());
    enterPayPassword();
    tap("删除");
    tapKeys("69");
    tap("《借款协议》");
    service().release();
    settle();
    EXPECT_TRUE(topScreen<InvestSuccessVC>());
    EXPECT_EQ(sent(check).size(), 1);
    EXPECT_EQ(sent(commit).size(), 1);
    EXPECT_EQ(world().demoUser().balance, 49'900_yuan);
}

TEST_F(Investing, NoSheetFollowsAUserWhoHasGoneToAnotherScreen)
{
    openProject();
    // Both requests run between the button and the sheet. Each is held in turn while another
    // screen is pushed on top, and its late answer must not raise a sheet there.
    for (const char* slowStep : {"User/userInfo", "Appoint/is_trigger_tips"}) {
        service().script(slowStep, Fault::hang());
        askToInvest("100");
        topScreen()->push(new BaseVC);
        service().release();
        settle();
        ASSERT_FALSE(seesPaySheet()) << slowStep;
        tap("返回");
    }
    EXPECT_THAT(sent("Invest/pbuyCheck"), testing::IsEmpty());
    // With nothing held back the same steps do raise the sheet, so the loop has not left the page
    // stuck.
    askToInvest("100");
    EXPECT_TRUE(seesPaySheet());
}

TEST_F(Investing, ASheetClosedDuringTheCheckPaysNothing)
{
    openProject();
    askToInvest("100");
    service().script(check, Fault::hang());
    enterPayPassword();
    tap("关闭");
    // A second sheet is open when the first one's check is answered. That answer belongs to the
    // closed sheet and must not pay for either.
    askToInvest("200");
    service().release();
    settle();
    EXPECT_EQ(payPasswordDots(), 0);
    EXPECT_THAT(sent(commit), testing::IsEmpty());
}

TEST_F(Investing, ACommitWhoseAnswerIsLostIsNeverRepeated)
{
    openProject();
    for (const bool hangs : {true, false}) {
        service().clearLog();
        service().script(commit, hangs ? Fault::hang() : Fault::drop());
        askToInvest("100");
        enterPayPassword();
        // Types the password again while the commit is unanswered, which must not send another.
        typeKeys(demoPayPassword);
        advance(31s);
        EXPECT_TRUE(sees(hangs ? "网络连接超时" : "网络连接错误"));
        EXPECT_FALSE(sees("重试"));
        tap("确定");
        advance(60s);
        EXPECT_EQ(sent(commit).size(), 1);
    }
    // The sandbox carried out both commits although no answer arrived: 50,000 less two times 100.
    // A repeat would have taken another 100.
    EXPECT_EQ(world().demoUser().balance, 49'800_yuan);
}

TEST_F(Investing, AReminderComesAndTheCountdownOpensTheBar)
{
    openProject(demoMobile, countdownProjectId);
    const auto remind = [](const QString& choice, const QString& confirmation) {
        tap("开标提醒");
        tap(choice);
        EXPECT_TRUE(sees(confirmation));
        tap("确定");
    };
    remind("提前5分钟", "开标前5分钟提醒");
    tap("已设提醒");
    EXPECT_TRUE(sees("取消提醒"));
    tap("确定");
    EXPECT_THAT(outside().reminders.scheduled(), testing::IsEmpty());

    remind("提前3分钟", "开标前3分钟提醒");
    // The project opens in ten minutes, so three minutes' notice falls at seven. Seeing nothing a
    // second earlier also shows that the cancelled reminder did not come at five.
    advance(7min - 1s);
    EXPECT_FALSE(sees("您预约的项目即将开标"));
    advance(1s);
    EXPECT_TRUE(sees("您预约的项目即将开标"));
    tap("确定");

    advance(3min + 2s);
    EXPECT_TRUE(sees("50000"));
    tap("立即投资");
    EXPECT_TRUE(sees("￥50000"));
}
