/*
 * Covers password login, unlocking by pattern, and what remains after a restart or an expired
 * session. The keychain has to be chosen and loaded before the launch, since the app looks there
 * for a remembered account. The restart journey runs itself again in a child process with its own
 * keyring and home folder, and the parent then searches that folder for the password and the
 * pattern.
 */
#include "support/AppTest.h"

#include "core/AppLock.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "platform/Files.h"
#include "signin/LoginVC.h"
#include "support/EntrySteps.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

using namespace sandbox;

namespace {

const QString pattern = "321456987";
// Set only in the child run, where it keeps the test from starting yet another child.
constexpr auto privateBusVariable = "CORVENNA_TEST_HAS_PRIVATE_BUS";

/// Runs the current test again, alone on a session bus and in a home of its own, after the shell command.
void runOnPrivateBus(const QString& home, const QString& preparation)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // All four point into one folder, so that the files the child writes there can be searched
    // afterwards.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        variables.insert(name, home);
    // With the shard variables inherited, the child could assign its single test to another shard,
    // run nothing and still exit with 0. The keyring variable would lead it to the outer session's
    // daemon.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GNOME_KEYRING_CONTROL"})
        variables.remove(name);
    variables.insert("XDG_CURRENT_DESKTOP", "GNOME");
    variables.insert(privateBusVariable, "1");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();

    QProcess run;
    run.setProcessEnvironment(variables);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The shell takes the first argument after the script as $0 and the next as $1, here the test
    // program and its filter. The && keeps the test from running when the preparation fails.
    run.start("dbus-run-session",
              {"--", "sh", "-c", preparation + R"( && exec "$0" "$1")", qApp->applicationFilePath(),
               QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    EXPECT_TRUE(run.waitForFinished(200'000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << run.readAll().toStdString();
}

void expectNoSecretIn(const QString& folder)
{
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray bytes = readFile(files.next());
        EXPECT_FALSE(bytes.contains(demoPassword.toUtf8()) || bytes.contains(pattern.toUtf8())) << files.filePath();
    }
}

void signInAndSetPattern()
{
    submitLogin();
    tap("立即设置");
    // The pattern is drawn once to set it and once to confirm it.
    drawPattern(pattern);
    drawPattern(pattern);
}

void askForSomethingPrivate()
{
    // Two requests meet the expired session together, which must lead to one login screen at most.
    for (int i = 0; i < 2; ++i)
        bussineDataService::sharedDataService().startHttpRequest({}, Api::User::userInfo, false, {}, false, nullptr);
    settle();
}

/// Launches once the system's keychain has been read.
void launchOnSystemKeychain()
{
    env().keychain = Keychain::system("test");
    bool isRead = false;
    // Loading finishes later through the callback; launching earlier would start the app without
    // the stored account.
    env().keychain->load([&] { isRead = true; });
    ASSERT_TRUE(eventually([&] { return isRead; }));
    launch();
}

} // namespace

using SignInJourney = AppTest;

TEST_F(SignInJourney, FromAWrongPasswordToAnUnlockAfterARestart)
{
    if (!qEnvironmentVariableIsSet(privateBusVariable)) {
        if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty())
            GTEST_SKIP() << "gnome-keyring is not installed";
        runOnPrivateBus(folder.path(), "printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null");
        // Searches once the child has ended, so files written on its way out are included.
        return expectNoSecretIn(folder.path());
    }
    launchOnSystemKeychain();
    tap("账户");
    submitLogin(demoMobile, "wrong-password");
    EXPECT_TRUE(sees("用户名或密码错误"));
    tap("确定");
    EXPECT_EQ(sent("Public/verify").size(), 1);
    // Kept before the next login, because the world holds only the latest captcha.
    const QString captcha = world().lastCaptcha;
    signInAndSetPattern();
    EXPECT_EQ(lastSent("Auth/login")["vcode"], captcha);
    EXPECT_FALSE(lastSent("Auth/login").body.contains(demoPassword.toUtf8()));

    quit();
    // A new keychain object reads everything afresh, so the unlock depends on what the system's
    // keyring has kept.
    launchOnSystemKeychain();
    EXPECT_TRUE(sees("138****8000"));
    EXPECT_FALSE(isSignedIn());
    drawPattern(pattern);
    EXPECT_EQ(lastSent("Auth/login")["is_hand"], "1");
    tap("账户");
    EXPECT_FALSE(topScreen<LoginVC>());
    EXPECT_TRUE(isSignedIn());
    // Pending settings have to be on disk before the search.
    defaults().flush();
    expectNoSecretIn(folder.path());
}

TEST_F(SignInJourney, WithoutAKeyringTheNextStartAsksForThePassword)
{
    env().keychain = std::make_shared<Keychain>();
    launch();
    tap("账户");
    signInAndSetPattern();
    EXPECT_TRUE(isSignedIn());

    quit();
    // Another empty keychain stands for the restart: nothing carries over, so the mobile number is
    // asked for again.
    env().keychain = std::make_shared<Keychain>();
    launch();
    tap("账户");
    EXPECT_TRUE(sees("请输入手机号码"));
    expectNoSecretIn(folder.path());
}

TEST_F(SignInJourney, AnExpiredSessionIsRestoredOnlyWithAPattern)
{
    launch();
    tap("账户");
    signInAndSetPattern();
    world().expireSessions();
    askForSomethingPrivate();
    EXPECT_EQ(lastSent("Auth/login")["is_hand"], "1");
    EXPECT_TRUE(isSignedIn());
    EXPECT_FALSE(topScreen<LoginVC>());

    // Without a pattern the same expiry must send no login request; the user is signed out and
    // shown the login screen.
    Patterns::remove(defaults().text(Keys::uid));
    world().expireSessions();
    service().clearLog();
    askForSomethingPrivate();
    EXPECT_TRUE(sent("Auth/login").isEmpty());
    EXPECT_FALSE(isSignedIn());
    tap("关闭");
    EXPECT_FALSE(topScreen<LoginVC>()) << "it appeared once";
}
