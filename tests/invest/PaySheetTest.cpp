/*
 * Exercises the sheet that asks for a payment password, shown by a host for a withdrawal, an
 * appointment or a loan against holdings. The fixture signs in, keeps the host and collects in
 * commits each password the sheet hands back, so a test can tell a checked password from a
 * committed one. Checks go to the service, whose answers are held, dropped or released to try the
 * moments in between.
 */
#include "core/BaseVC.h"
#include "core/Keys.h"
#include "invest/pay/PaySheetHost.h"
#include "platform/Notifications.h"
#include "support/Paying.h"

namespace {

constexpr auto check = "PayPassword/checkPayPassword";
const PayBanViewDepositDataManager withdrawal{"1000", "998.00", "2.00", "0.00"};
const PayBanViewAppointDataManager appointment{"8%以上", "30天", "5000元"};

class PaySheet : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signIn();
        stage();
    }
    void TearDown() override
    {
        // The sheet's callback writes to commits, which is destroyed before host because members
        // go in reverse order. Resetting the host here ends the sheet while both the list and the
        // app still exist.
        host.reset();
        AppTest::TearDown();
    }

    template <class Data>
    void show(const Data& data)
    {
        host->show(data, [this](const QString& password) { commits << password; });
        settle();
    }
    void releaseCheck()
    {
        service().release();
        settle();
    }

    std::unique_ptr<PaySheetHost> host = std::make_unique<PaySheetHost>();
    QStringList commits;
};

} // namespace

TEST_F(PaySheet, AWithdrawalCommitsOnceOnItsOwnGoodPassword)
{
    show(withdrawal);
    EXPECT_FALSE(sees("取消"));
    enterPayPassword("654321");
    EXPECT_TRUE(sees("支付密码错误"));
    tap("确定");
    EXPECT_EQ(payPasswordDots(), 0);

    // With the check still open, a success notice posted by another part of the app must not pass
    // for this sheet's own answer. The second notice, after the commit, must not commit again.
    service().script(check, Fault::hang());
    enterPayPassword();
    Notifications::post(Notices::passwordSuccess); // somebody else's
    EXPECT_THAT(commits, testing::IsEmpty());
    releaseCheck();
    Notifications::post(Notices::passwordSuccess);
    EXPECT_EQ(commits, QStringList{"123456"});
    EXPECT_FALSE(seesPaySheet());
}

TEST_F(PaySheet, TheButtonCommitsOnlyACheckedPasswordWithTheBoxTicked)
{
    show(appointment);
    EXPECT_TRUE(sees("预约年化收益率:8%以上"));
    enterPayPassword("12345");
    tap("确认");
    // Five digits are in, so the 6 completes the password and starts a check, and the 7 is
    // ignored.
    tapKeys("67");
    EXPECT_EQ(payPasswordDots(), 6);
    tap("删除");
    tap("确认");
    tapKeys("6");
    // One check for each time the sixth digit went in. Pressing the button with five digits sent
    // nothing.
    EXPECT_EQ(sent(check).size(), 2);

    tap("我同意并接受");
    tap("确认");
    EXPECT_TRUE(sees("请选择同意协议，才能进行下一步操作"));
    tap("确定");
    EXPECT_THAT(commits, testing::IsEmpty());
    tap("我同意并接受");
    doubleTap("确认");
    EXPECT_EQ(commits, QStringList{"123456"});
}

TEST_F(PaySheet, AnAnswerNeverReachesTheSheetThatReplacedItsOwn)
{
    // Two holds, one for the check of each sheet. The first password is good and the second wrong,
    // so a commit here would mean that the replaced sheet's answer had been taken for the new
    // one's.
    service().script(check, Fault::hang());
    service().script(check, Fault::hang());
    show(withdrawal);
    enterPayPassword();
    show(withdrawal);
    enterPayPassword("000000");
    releaseCheck();
    EXPECT_TRUE(sees("支付密码错误"));
    EXPECT_THAT(commits, testing::IsEmpty());
}

TEST_F(PaySheet, ACheckWithoutAnAnswerSaysSoAndFreesThePad)
{
    show(withdrawal);
    for (const bool hangs : {true, false}) {
        service().script(check, hangs ? Fault::hang() : Fault::drop());
        enterPayPassword();
        // Long enough for the held check to time out; the dropped one fails as a connection error
        // instead.
        advance(31s);
        EXPECT_TRUE(sees(hangs ? "网络连接超时" : "网络连接错误"));
        EXPECT_FALSE(sees("重试"));
        tap("确定");
        EXPECT_EQ(payPasswordDots(), 0);
    }
    // A plain typed password now goes through, which shows that neither failure left the pad
    // locked.
    typeKeys("123456");
    EXPECT_EQ(commits.size(), 1);
}

TEST_F(PaySheet, EveryWayOutClosesItAndATapOnTheCardDoesNot)
{
    const std::function<void()> waysOut[] = {[] { tap("取消"); }, [] { tap("收起键盘"); },
                                             [] {
                                                 tapAt({4, 30});
                                             },
                                             [] { pressKey(Qt::Key_Escape); }, [this] { host.reset(); }};
    for (const auto& leave : waysOut) {
        show(appointment);
        enterPayPassword();
        tap("预约有效期:30天");
        EXPECT_TRUE(seesPaySheet());
        leave();
        settle();
        EXPECT_FALSE(seesPaySheet());
    }
    EXPECT_THAT(commits, testing::IsEmpty());
}

TEST_F(PaySheet, ItWaitsWithItsDigitsBehindAnAgreement)
{
    show(PayBanViewRealizationDataManager{"变现贷", "到期还本付息", "5000元", "9.50%", "借款协议"});
    tap("《借款协议》");
    EXPECT_TRUE(seesPaySheet()) << "a link without a page does nothing";

    host->compactPage = [](const QString& name) {
        auto* page = new BaseVC;
        page->setTitle(name);
        return page;
    };
    enterPayPassword("123");
    tap("《借款协议》");
    EXPECT_EQ(topScreen()->title(), "借款协议");
    // Typed while the agreement is in front, these digits must not reach the sheet behind it,
    // which still holds three on return.
    typeKeys("456");
    tap("返回");
    EXPECT_EQ(payPasswordDots(), 3);
    tapKeys("456");
    tap("确定");
    EXPECT_EQ(commits.size(), 1);
}
