/*
 * Feeds the app what reaches it from outside its own screens: pushes, reminders, links, shortcuts
 * and the arguments of a second process. Most tests call AppDelegate directly and then let the
 * event loop settle before looking at the screen. The last one starts real processes, whose
 * screens it cannot see, so it judges them by the service's request log and the files in their
 * data folder.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/web/SMSWebVC.h"
#include "platform/Files.h"
#include "support/EntrySteps.h"
#include "support/WebSteps.h"

#include <QProcess>

using namespace testing;

namespace {

struct OutsideEvents : AppTest {
    static AppDelegate& app() { return AppDelegate::shared(); }
    static int selectedTab() { return app().tabShell()->selectedIndex(); }

    // Builds a payload with the alert under "aps" and the routing data under "key". Without an id
    // the field is JSON null.
    static QJsonObject push(const QString& type, const QJsonValue& id = {})
    {
        return {{"aps", QJsonObject{{"alert", "推送内容"}}},
                {"key", QJsonObject{{"notice_type", type}, {"title", "推送标题"}, {"id", id}}}};
    }

    // Whether the window is minimised when the push arrives decides between routing and an alert,
    // so each step settles before the next. The push must come before showNormal.
    static void openFromBackground(const QJsonObject& payload)
    {
        appWindow()->showMinimized();
        settle();
        app().didReceiveRemoteNotification(payload);
        appWindow()->showNormal();
        settle();
    }
};

} // namespace

TEST_F(OutsideEvents, APushIsShownInFrontAndRoutedWhenOpened)
{
    launch();
    // Neither "aps" nor "key" is an object here. The payload must be dropped, as the texts below
    // belong to the second push alone.
    app().didReceiveRemoteNotification({{"aps", 1}, {"key", "new_bid"}});
    app().didReceiveRemoteNotification(push("activity"));
    settle();
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("推送标题", "推送内容", "确定"));
    EXPECT_EQ(defaults().text(Keys::pushActivityTag), "1");
    tap("确定");
    EXPECT_EQ(app().tabShell()->itemAt(HomeTabBarController::Discover).title, "更多");

    // An unknown type leads to the home tab, not to an error.
    openFromBackground(push("unknown"));
    EXPECT_EQ(selectedTab(), HomeTabBarController::Home);
    openFromBackground(push("new_bid"));
    EXPECT_EQ(selectedTab(), HomeTabBarController::Projects);
    EXPECT_FALSE(sees("推送内容"));
}

TEST_F(OutsideEvents, TheNoticeThatLaunchedTheAppOpensBehindTheLock)
{
    signIn();
    // A stored pattern makes the next launch start locked.
    Patterns::store(defaults().text(Keys::uid), "1235");
    quit();
    // The push arrives before launch, so it has to be kept until the pattern is drawn and must not
    // show its article earlier.
    app().didReceiveRemoteNotification(push("notice", "1012"));
    launch();
    EXPECT_FALSE(sees("公告详情"));
    drawPattern("1235");
    EXPECT_TRUE(sees("公告详情"));
    EXPECT_TRUE(sees("服务协议修订公告"));
    tap("返回");
    EXPECT_TRUE(sees("发现"));
}

TEST_F(OutsideEvents, ThePushChannelIsBoundAtStartUnlessSwitchedOff)
{
    launch();
    const sandbox::Request binding = lastSent("Push/saveId");
    EXPECT_EQ(binding["channel_id"], app().channelId());
    EXPECT_EQ(binding["device_id"].size(), 64);
    EXPECT_EQ(binding["deploy_status"], "1");

    defaults().set(Keys::pushSwitchState, "2");
    quit();
    launch();
    // The request log runs across both launches, so a single entry means that the second one sent
    // nothing.
    EXPECT_THAT(sent("Push/saveId"), SizeIs(1));
}

TEST_F(OutsideEvents, AProjectHasOneReminder)
{
    launch();
    // Setting "7" again replaces 10 seconds with 60, and "8" is removed before its 20 are up.
    // Nothing may therefore show at 59 seconds, and one alert shows at 60.
    app().startoneclock("7", 10);
    app().startoneclock("7", 60);
    app().startoneclock("8", 20);
    app().startoneclock("9", 90);
    app().deletoneclock("8");
    advance(59s);
    EXPECT_FALSE(sees("闹钟提醒"));
    advance(1s);
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("闹钟提醒", "您预约的项目即将开标!", "确定"));

    appWindow()->showMinimized();
    settle();
    // This brings the clock to 90 seconds, when "9" is due. The window is minimised, so the
    // reminder goes to the desktop.
    advance(30s);
    EXPECT_THAT(outsideLog.desktopNotifications, ElementsAre("您预约的项目即将开标"));
}

TEST_F(OutsideEvents, ALinkOpensOnlyWebAddresses)
{
    launch();
    // Refused in turn are an empty link, another host, a missing or empty weburl, a weburl that is
    // not the first parameter, and two schemes that are not web addresses.
    for (const char* link :
         {"", "corvenna://other?weburl=https://a.example", "corvenna://zup.app",
          "corvenna://zup.app?weburl=", "corvenna://zup.app?title=a&weburl=https://a.example",
          "corvenna://zup.app?weburl=file:///etc/passwd", "corvenna://zup.app?weburl=javascript:a()"}) {
        app().openURL(link);
        EXPECT_FALSE(topScreen<SMSWebVC>()) << link;
    }

    // The address keeps its own # part and ends at the &, after which the title is percent-decoded
    // to 保障.
    app().openURL("corvenna://zup.app?weburl=" + world().webUrl + "/#/insurance&title=%E4%BF%9D%E9%9A%9C");
    settle();
    EXPECT_TRUE(sees("保障"));
    EXPECT_TRUE(showsPage("insurance"));
    app().openURL("corvenna://zup.app?weburl=" + world().webUrl + "/about.html&x=1");
    settle();
    EXPECT_TRUE(sees("Corvenna"));
}

TEST_F(OutsideEvents, TheAccountShortcutNeedsALogin)
{
    launch();
    EXPECT_FALSE(app().performActionForShortcutItem("other"));
    // The shortcut's type is spelled "acount" and is matched in that form.
    app().performActionForShortcutItem("acount");
    settle();
    EXPECT_EQ(selectedTab(), HomeTabBarController::Home);
    // Without a login the tab stays at home and a screen is presented over it, which has to be
    // dismissed before signing in.
    ASSERT_TRUE(app().tabShell()->presentedViewController());

    app().tabShell()->dismiss();
    signIn();
    app().performActionForShortcutItem("acount");
    EXPECT_EQ(selectedTab(), HomeTabBarController::Account);
    app().performActionForShortcutItem("invest");
    EXPECT_EQ(selectedTab(), HomeTabBarController::Home);
}

TEST_F(OutsideEvents, ASecondProgramActsInTheRunningOne)
{
    const QString program = QCoreApplication::applicationDirPath() + "/corvenna";
    const QStringList common{"--config", service().writeAppSettings(), "--data-dir", folder.filePath("data")};
    // Runs a second process with the same data folder and waits for it to end. It must pass its
    // arguments on and exit with 0 instead of staying open as another app.
    const auto handOver = [&](const QStringList& arguments) {
        QProcess second;
        second.start(program, common + arguments);
        EXPECT_TRUE(eventually([&] { return second.state() == QProcess::NotRunning; }));
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    };
    QProcess first;
    first.start(program, common);
    // The binding request shows that the first process is up; a handover before that could find
    // nobody listening.
    ASSERT_TRUE(eventually([] { return !sent("Push/saveId").isEmpty(); }));
    EXPECT_FALSE(QFile::permissions(folder.filePath("data/socket")) & (QFile::WriteGroup | QFile::WriteOther));

    // Unreadable JSON and a malformed link must neither fail the second process nor stop the
    // first, which still has to take the handovers below.
    handOver({"--push", "{broken", "::"});
    handOver({"--push", R"({"aps": {"alert": "a"}, "key": {"notice_type": "activity"}})"});
    EXPECT_TRUE(
        eventually([&] { return readFile(folder.filePath("data/defaults.json")).contains(Keys::pushActivityTag); }));
    // The requests for /site.js and /about.html stand in for the screens, which belong to another
    // process.
    handOver({"--shortcut", "discover"});
    EXPECT_TRUE(eventually([] { return !sent("/site.js").isEmpty(); }));
    handOver({"--", "corvenna://zup.app?weburl=" + world().webUrl + "/about.html"});
    EXPECT_TRUE(eventually([] { return !sent("/about.html").isEmpty(); }));
    // Still one binding after four handovers, so none of the second processes started as an app of
    // its own.
    EXPECT_THAT(sent("Push/saveId"), SizeIs(1));

    // The lock and the socket that a killed process leaves behind do not keep the next one from starting.
    first.kill();
    first.waitForFinished();
    first.start(program, common);
    // The log was not cleared, so the restarted process brings the count from 1 to 2.
    EXPECT_TRUE(eventually([] { return sent("Push/saveId").size() == 2; }));
    handOver({});
    first.kill();
    first.waitForFinished();
}
