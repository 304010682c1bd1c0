/*
 * Covers the pattern lock over its whole life: the offer after a login, drawing, locking after an
 * absence or a restart, the ways to unlock, and its settings. The fixture usually stores a pattern
 * directly and then moves the app into the background and back, with the manual clock advanced in
 * between. Results are read from the screen, from the stored patterns and from the requests that
 * the sandbox logged.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "signin/LoginVC.h"
#include "signin/lock/ChangehandwordViewController.h"
#include "signin/lock/PatternPad.h"
#include "support/EntrySteps.h"

namespace {

const QString pattern = "12357";

QString uid()
{
    return world().demoUser().uid;
}

// The way out to the password login stands for the lock here, so no other screen in these tests
// may show those words.
bool isLocked()
{
    return sees("使用密码登录");
}

struct Fingerprint : BiometricService {
    bool isAvailable() const override { return true; }
    // The answer is posted, and `matches` is read when it is delivered, so a test can set it up to
    // that moment. The reader has to outlive the posted call.
    void authenticate(const QString&, QObject* owner, std::function<void(bool)> done) override
    {
        post(owner, [this, done] { done(matches); });
    }
    bool matches = true;
};

class PatternLock : public AppTest {
protected:
    void signInWithPattern()
    {
        signIn();
        Patterns::store(uid(), pattern);
    }

    // The new environment has no screens until it is launched, and a stored pattern is what should
    // then bring up the lock.
    void restart()
    {
        quit();
        launch();
    }

    // The clock has to move between the two notices, since the app can measure its absence by that
    // difference alone.
    void leaveFor(Duration absence)
    {
        notify(appWindow()->onEnterBackground);
        advance(absence);
        notify(appWindow()->onEnterForeground);
        settle();
    }

    // The outside services own the reader. The returned pointer serves to change its answer and
    // must not be used after a restart, which installs new services.
    Fingerprint* addFingerprintReader()
    {
        outside().biometrics = std::make_unique<Fingerprint>();
        return static_cast<Fingerprint*>(outside().biometrics.get());
    }

    void confirmWith(const QString& password)
    {
        onScreen<TextField>()->setText(password);
        tap("确定");
    }
};

} // namespace

TEST_F(PatternLock, IsOfferedUntilTheUserDeclines)
{
    signInThroughScreens();
    restart();
    EXPECT_FALSE(isLocked());
    tap("账户");
    submitLogin();
    EXPECT_FALSE(sees("立即设置"));

    restart();
    tap("账户");
    submitLogin(sandbox::lowBalanceMobile);
    EXPECT_TRUE(sees("立即设置")) << "each user decides";
}

TEST_F(PatternLock, ANewPatternHasFourPointsAndIsDrawnTwice)
{
    launch();
    tap("账户");
    submitLogin();
    tap("立即设置");
    drawPattern("123");
    EXPECT_TRUE(sees("至少连接4个点"));
    drawPattern("1236");
    // Differs from 1236 in the last point alone, which must be enough to refuse the pair.
    drawPattern("1235");
    EXPECT_TRUE(sees("与上一次绘制不一致"));
    EXPECT_FALSE(Patterns::has(uid()));

    tap("重新绘制");
    drawPattern("137"); // passes over 2 and 5
    // The repeat comes from the keyboard and must pass over 2 and 5 in the same way, or it would
    // not equal the drawn 12357.
    typeKeys("137");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(Patterns::matches(uid(), "12357"));
    EXPECT_FALSE(onScreen<PatternPad>());
}

TEST_F(PatternLock, HidesAndShieldsWhatLiesUnderIt)
{
    signInWithPattern();
    auto* field = stage()->add<TextField>("金额");
    field->pin().fillX().top().height(44);
    bool isAnswered = false;
    const auto ask = [&] { Alert::ask(field, {}, "确认支付", {"好"}, [&](int) { isAnswered = true; }); };
    ask();
    leaveFor(4min);
    // One question was open before the lock came and this one is asked beneath it; neither may
    // show through or take a key.
    ask();
    field->beginEditing();

    EXPECT_FALSE(sees("确认支付"));
    const auto spoken = [&] { return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name); };
    EXPECT_EQ(spoken(), "");
    typeKeys("100");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(isAnswered);
    EXPECT_EQ(field->text(), "");

    drawPattern(pattern);
    EXPECT_TRUE(sees("确认支付"));
    EXPECT_EQ(spoken(), "金额");
}

TEST_F(PatternLock, FiveWrongPatternsAcrossRestartsSignOut)
{
    signInWithPattern();
    restart();
    drawPattern("7896");
    // Unlocking after one failure clears the count. The three failures below therefore leave 5 - 3
    // = 2 tries, where a kept count would leave 1.
    drawPattern(pattern);

    restart();
    for (int i = 0; i < 3; ++i)
        drawPattern("7896");
    EXPECT_TRUE(sees("还可以再试2次")) << "an unlock starts the count again";
    // The count has to survive this restart: three failures before it and two after it make five.
    restart();
    drawPattern("7896");
    // From here on the log must show no login, which proves that the restart after the sign-out
    // does not sign in by itself.
    service().clearLog();
    drawPattern("7896");
    tap("确定");
    EXPECT_TRUE(topScreen<LoginVC>());
    EXPECT_FALSE(isSignedIn());

    restart();
    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(sent("Auth/login").isEmpty());
}

TEST_F(PatternLock, ChoosingThePasswordLeavesNothingOfTheSession)
{
    signInWithPattern();
    stage("我的资产");
    topScreen()->present(new BaseVC);
    Alert::tell({}, "可用余额100元");
    leaveFor(4min);
    tap("使用密码登录");
    // The logout still has to carry the session's cookie, so the cookie may be dropped only once
    // the request is made.
    EXPECT_NE(lastSent("Auth/logout").cookie("PHPSESSID"), "");
    EXPECT_FALSE(sees("可用余额100元"));

    tap("关闭");
    EXPECT_EQ(topScreen(), AppDelegate::shared().tabShell()->financingVC);
    EXPECT_FALSE(isSignedIn());
    EXPECT_TRUE(Patterns::has(uid()));
}

TEST_F(PatternLock, ItsSettingsNeedTheLoginPassword)
{
    signInWithPattern();
    open(new ChangehandwordViewController);
    EXPECT_FALSE(sees("指纹"));
    tap("手势密码");
    confirmWith("wrong");
    // The first tap closes the message about the wrong password, the next one leaves the password
    // prompt.
    tap("确定");
    tap("取消");
    EXPECT_TRUE(Patterns::has(uid()));

    tap("修改手势密码");
    confirmWith(sandbox::demoPassword);
    // Leaving before anything is drawn must keep the old pattern.
    tap("返回");
    EXPECT_TRUE(Patterns::matches(uid(), pattern));
    tap("修改手势密码");
    confirmWith(sandbox::demoPassword);
    drawPattern("7896");
    drawPattern("7896");
    EXPECT_TRUE(Patterns::matches(uid(), "7896"));

    tap("手势密码");
    confirmWith(sandbox::demoPassword);
    EXPECT_FALSE(Patterns::has(uid()));
    EXPECT_FALSE(sees("修改手势密码"));
}

TEST_F(PatternLock, AFingerprintUnlocksOnceItIsSwitchedOn)
{
    Fingerprint* reader = addFingerprintReader();
    signInWithPattern();
    leaveFor(4min);
    // Having a reader is not enough: the user has not switched it on yet.
    EXPECT_TRUE(isLocked());
    drawPattern(pattern);

    open(new ChangehandwordViewController);
    tap("指纹解锁");
    confirmWith(sandbox::demoPassword);
    // Set before leaving, so that an attempt made as the app comes back fails and the lock stays.
    reader->matches = false;
    leaveFor(4min);
    EXPECT_TRUE(isLocked());
    reader->matches = true;
    tap("指纹解锁");
    EXPECT_FALSE(isLocked());
}
