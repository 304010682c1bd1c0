/*
 * Covers the way from starting the app to using it: launch picture, guide or advert, lock, badges
 * and the first requests. The clock is moved by hand, as the launch picture stands for two seconds
 * and the advert for three more. Calling quit and then start or launch is a restart that keeps
 * settings and caches, so the second half of such a test builds on what the first run stored. A
 * fault, keyring or version has to be set before the start that should meet it.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/launch/LaunchAdvManager.h"
#include "core/launch/TestView.h"
#include "support/EntrySteps.h"

using namespace testing;

namespace {

/// A keyring that answers when told to.
struct SlowKeychain : Keychain {
    // Keeps the callback instead of calling it, so a test decides when the keyring is ready.
    void load(::Action done) override { answer = std::move(done); }
    ::Action answer;
};

struct Launch : AppTest {
    // Stops just as the launch picture gives way, with the guide or the advert in front.
    static void start()
    {
        AppDelegate::shared().didFinishLaunching();
        advance(2s);
    }

    // Three swipes to the left lead to the last of the four pages, the one with the button.
    static void leaveGuide()
    {
        for (int page = 1; page < 4; ++page)
            drag(findView("引导页"), {-screenWidth() * 0.7, 0});
        tap("立即体验");
    }

    // While the window is minimised a cover must hide all text, however short the absence, and it
    // must be gone on return.
    static void awayFor(Duration time)
    {
        appWindow()->showMinimized();
        settle();
        advance(time);
        EXPECT_TRUE(onScreen<TestView>());
        EXPECT_THAT(visibleTexts(), IsEmpty());
        appWindow()->showNormal();
        settle();
        EXPECT_FALSE(appWindow()->viewWithTag(TestView::coverTag));
    }

    // Signing in comes first, because the pattern is stored under the user id that it leaves in
    // the settings.
    static void signInWithPattern()
    {
        signIn();
        Patterns::store(defaults().text(Keys::uid), "1235");
    }

    // Asks for both, so a pattern screen that leaves the tabs visible does not count as locked.
    static bool isLocked() { return !sees("项目") && sees("手势密码"); }
    static QStringList badges()
    {
        QStringList texts;
        for (int tab = 0; tab < 4; ++tab)
            texts << AppDelegate::shared().tabShell()->badge(tab);
        return texts;
    }
};

} // namespace

TEST_F(Launch, TheGuideComesFirstThenTheAdvertAndAfterAnUpdateTheGuideAgain)
{
    AppDelegate::shared().didFinishLaunching();
    advance(1999ms);
    EXPECT_EQ(onScreen<ImageView>()->image().name(), "launch");
    EXPECT_THAT(service().log(), IsEmpty());

    advance(1ms);
    EXPECT_EQ(onScreen<ImageView>()->image().name(), "zup_guide6_1");
    // The flag stays set until the guide is left, and the update check waits for that as well.
    EXPECT_TRUE(defaults().flag(Keys::appFirstLoad));
    EXPECT_THAT(sent("MobileVersion/checkUpdate"), IsEmpty());
    leaveGuide();
    EXPECT_TRUE(sees("发现"));
    EXPECT_FALSE(defaults().contains(Keys::appFirstLoad));
    EXPECT_THAT(sent("MobileVersion/checkUpdate"), SizeIs(1));
    EXPECT_EQ(lastSent("AppStats/iActive")["action"], "active");
    EXPECT_FALSE(lastSent("AppStats/iActive").fields.contains("uname"));

    quit();
    service().script("/pictures/advert-667.jpg", Fault::status(404)); // it has to come from the cache
    start();
    auto* advert = static_cast<ImageView*>(appWindow()->viewWithTag(LaunchAdvManager::advertTag));
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->image().name(), "");
    advance(1s);
    tap("跳过广告");
    EXPECT_TRUE(sees("发现"));
    // Runs past the moment when the advert would have left by itself. Its timer must not go on a
    // second time after the skip: 2 checks are one per run.
    advance(3s);
    EXPECT_THAT(sent("MobileVersion/checkUpdate"), SizeIs(2));

    quit();
    // A version other than the stored one brings the guide back in place of the advert, without
    // the first-load flag.
    env().device.appVersion = "9.0";
    start();
    EXPECT_FALSE(defaults().contains(Keys::appFirstLoad));
    wheel(findView("引导页"), 1);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    tap("立即体验");
    EXPECT_TRUE(sees("发现"));
    EXPECT_EQ(defaults().text(Keys::guideVersion), "9.0");
    // One request over all three starts.
    EXPECT_THAT(sent("AppStats/iGetConfig"), SizeIs(1));
}

TEST_F(Launch, TheAdvertLeavesByItselfAndTheLockWaitsForASlowKeyring)
{
    signInWithPattern();
    quit();
    const auto keychain = std::make_shared<SlowKeychain>();
    env().keychain = keychain;
    start();
    advance(2999ms);
    EXPECT_TRUE(sees("跳过广告"));
    advance(1ms);
    EXPECT_TRUE(sees("发现"));
    // The slow keyring does not hold up the home screen, but the user is not signed in and the
    // lock does not show yet.
    EXPECT_FALSE(isSignedIn());

    // The login has to be in place before the callback runs, as the app acts on it from there.
    keychain->setLogin({sandbox::demoMobile, sandbox::demoPassword});
    keychain->answer();
    settle();
    EXPECT_TRUE(isLocked());
}

TEST_F(Launch, UnreadCountsSetTheBadgesAndSurviveARestart)
{
    signIn();
    advance(300s);
    const QStringList counted{"2", "", "3", "2"};
    EXPECT_EQ(badges(), counted);
    // A second round brings the same counts, which must replace the badges and not add to them.
    advance(300s);
    EXPECT_EQ(badges(), counted);

    appWindow()->close();
    quit();
    // With this request failing, the badges can only come from what the last run stored. The title
    // shows their sum, 2 + 3 + 2 = 7.
    service().script("AppStats/iGetRMessage", Fault::status(500));
    launch();
    EXPECT_EQ(badges(), counted);
    EXPECT_EQ(appWindow()->windowTitle(), "(7) Corvenna");
}

TEST_F(Launch, FourMinutesAwayLockTheApp)
{
    signInWithPattern();
    service().clearLog();
    // One second short of the limit the app refreshes its counts and banner without locking; at
    // four full minutes it locks.
    awayFor(3min + 59s);
    EXPECT_TRUE(sees("发现"));
    EXPECT_THAT(sent("AppStats/iGetRMessage"), SizeIs(1));
    EXPECT_THAT(sent("Public/monthActivityBanner"), SizeIs(1));

    awayFor(4min);
    EXPECT_TRUE(isLocked());
}

TEST_F(Launch, TheAccountShortcutWaitsForTheUnlock)
{
    signInWithPattern();
    quit();
    // Arrives before the launch, so the app has to keep it until the pattern is drawn.
    AppDelegate::shared().performActionForShortcutItem("acount");
    launch();
    EXPECT_TRUE(isLocked());
    drawPattern("1235");
    EXPECT_EQ(AppDelegate::shared().tabShell()->selectedIndex(), HomeTabBarController::Account);
    EXPECT_TRUE(sees("发现"));
}

TEST_F(Launch, WithTheServiceDownOneAlertRetriesEverything)
{
    service().setListening(false);
    launch();
    EXPECT_THAT(appWindow()->findAll<Alert>(), SizeIs(1));
    service().setListening(true);
    tap("重试");
    EXPECT_FALSE(onScreen<Alert>());
    // Requests made while the service was not listening are not in its log, so each 1 comes from
    // the single retry.
    for (const char* action : {"AppStats/iGetRMessage", "Public/monthActivityBanner", "MobileVersion/checkUpdate"})
        EXPECT_THAT(sent(action), SizeIs(1)) << action;
}
