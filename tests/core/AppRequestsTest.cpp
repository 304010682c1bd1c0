/*
 * Exercises the requests the app makes on its own around launch and sign-in, such as the version
 * check, the launch advert, the source report, the silent login, the session probe and the unread
 * request, along with the offer of a pattern lock and a failed share. A test scripts the answer,
 * sets the request off through the manager, a notification or the clock, and calls settle before
 * it reads the outcome. Outcomes are read from the stored defaults, the request log, the outside
 * log or the visible texts.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/AppLock.h"
#include "core/BaseVC.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "core/ShareManager.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"

#include <QJsonDocument>

using namespace testing;

namespace {

struct AppRequests : AppTest {
    static AppDelegateRequestManager& manager() { return AppDelegateRequestManager::shareAppRequestManager(); }
    // Wraps the data in a successful envelope. It must be called before the request it is meant
    // for.
    static void answerWith(const QString& action, const QJsonValue& data)
    {
        service().script(action, Fault::answer(Reply::ok(data)));
    }
};

} // namespace

TEST_F(AppRequests, AnUpdateIsOfferedForAHigherVersionAndOpensOnlySafeAddresses)
{
    const struct {
        const char *installed, *offered, *update, *download;
        // Versions are compared part by part as numbers, so 2.10 is above 2.9, and 2.1 equals
        // 2.1.0. An offer also needs update to be 1 and an address that is not empty. A file
        // address still brings the offer, but tapping it opens nothing.
        bool isOffered, opens;
    } cases[] = {
        {"2.9", "2.10", "1", "https://store.example/a", true, true},
        {"2.9", "3", "1", "itms-apps://store.example/a", true, true},
        {"2.9", "3", "1", "file:///usr/bin/xterm", true, false},
        {"2.10", "2.9", "1", "https://store.example/a", false, false},
        {"2.1", "2.1.0", "1", "https://store.example/a", false, false},
        {"2.9", "3", "0", "https://store.example/a", false, false},
        {"2.9", "3", "1", "", false, false},
    };
    launch();
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.installed << " to " << each.offered << ' ' << each.download);
        env().device.appVersion = each.installed;
        answerWith("MobileVersion/checkUpdate",
                   QJsonObject{{"version", each.offered}, {"update", each.update}, {"download", each.download}});
        Notifications::post(Notices::checkVersionUpdate);
        settle();
        ASSERT_EQ(bool(onScreen<YCCustomAlertView>()), each.isOffered);
        if (each.isOffered)
            tap("更新");
        // The exchange empties the log, so each row sees only the addresses it opened itself.
        EXPECT_EQ(std::exchange(outsideLog.openedUrls, {}), each.opens ? QStringList{each.download} : QStringList());
    }
}

TEST_F(AppRequests, TheAdvertIsChosenByTheScreenAndGoesWhenItHasNoPicture)
{
    // With five pictures a height of 667 takes index 2 and 736 takes index 1; with two, 736 falls
    // back to index 0. The row without adverts comes last, so that it must erase the address
    // stored by the row before.
    const std::tuple<int, int, QString> cases[] = {{667, 5, "2"}, {736, 5, "1"}, {736, 2, "0"},
                                                   {568, 1, "0"}, {480, 4, "3"}, {667, 0, ""}};
    launch();
    for (const auto& [height, count, chosen] : cases) {
        env().device.screen.setHeight(height);
        QJsonArray adverts;
        for (int index = 0; index < count; ++index) {
            // The address goes out without its scheme, and the stored one must have "http:" put in
            // front.
            const QJsonObject attach{{"url", world().pictureUrl + '/' + QString::number(index)}};
            adverts << QJsonObject{{"img", QJsonObject{{"attach", attach}}}};
        }
        answerWith("Public/monthActivityBanner", adverts);
        manager().sendGetADlaunch();
        settle();
        EXPECT_EQ(QString(defaults().text(Keys::startLaunchImage)),
                  chosen.isEmpty() ? QString() : "http:" + world().pictureUrl + '/' + chosen);
    }
}

TEST_F(AppRequests, AReportIsSentOnlyForTheActionThatTheServiceNames)
{
    launch();
    defaults().set(Keys::accountName, "lin");
    for (const char* action : {"invest", "register"}) {
        // The service names register both times, so the round for invest must send no report. The
        // answer is scripted in each round because one script serves one request.
        answerWith("AppStats/iGetConfig", QJsonObject{{"source", "ad"}, {"action", "register"}});
        manager().getAppSourceAndAction(action);
        settle();
    }
    ASSERT_THAT(sent("AppStats/iActive"), SizeIs(1));
    EXPECT_EQ(lastSent("AppStats/iActive")["source"], "ad");
    EXPECT_EQ(lastSent("AppStats/iActive")["uname"], "lin");
}

TEST_F(AppRequests, TheSilentLoginStoresItsResultAndReloadsTheScreen)
{
    // Counts how often the screen is told that it will appear, which is how a reload after the
    // sign-in becomes visible.
    struct Counting : BaseVC {
        void viewWillAppear(bool) override { ++appearances; }
        int appearances = 0;
    };
    Counting* screen = open(new Counting);
    // Set beforehand, so that the expectation below proves that a login clears it.
    defaults().set(Keys::loginOutActive, true);
    service().script("Auth/login", Fault::edited([](QJsonObject& envelope) {
                         QJsonObject data = envelope["data"].toObject();
                         // The first project starts in 60 seconds and gets a reminder at exactly
                         // that time; the second has a difference of 0 and must get none.
                         data["remindList"] = QJsonArray{QJsonObject{{"obj_id", 7}, {"start_bid_time_diff", 60}},
                                                         QJsonObject{{"obj_id", 8}, {"start_bid_time_diff", "0"}}};
                         envelope["data"] = data;
                     }));
    signIn();
    EXPECT_EQ(QString(defaults().text(Keys::uid)), world().demoUser().uid);
    EXPECT_FALSE(defaults().flag(Keys::loginOutActive));
    EXPECT_EQ(defaults().value(Keys::isPayCodeSet), "1");
    EXPECT_EQ(defaults().value(Keys::isBandBank), true);
    EXPECT_FALSE(QImage::fromData(readFile(env().documentsDir + "/avatar.jpg")).isNull());
    EXPECT_THAT(outsideLog.attributionEvents, Contains("login"));
    // Once for the opening and once for the reload after the login.
    EXPECT_EQ(screen->appearances, 2);
    ASSERT_THAT(outside().reminders.scheduled(), SizeIs(1));
    EXPECT_EQ(outside().reminders.scheduled()[0].fireDate, now().addSecs(60));

    // When a later silent login is refused, the reason is shown and the session that was held is
    // given up.
    service().script("Auth/login", Fault::answer(Reply::refused("密码已修改")));
    manager().sendLoginRequestMessage();
    settle();
    EXPECT_TRUE(sees("密码已修改"));
    EXPECT_FALSE(isSignedIn());
}

TEST_F(AppRequests, TheSessionProbeRunsOneActionOnceAndNoneWithoutAnAnswer)
{
    QString outcomes;
    const auto probe = [&](QObject* owner) {
        manager().IshaveSeactionsuccess(
            owner, [&] { outcomes += '+'; }, [&] { outcomes += '-'; });
    };
    signIn();
    // Two probes made before any answer has come must run one action between them.
    probe(appWindow());
    probe(appWindow());
    settle();
    // The owner is destroyed at the end of this statement, before the answer arrives, so neither
    // of its actions may run.
    probe(std::make_unique<QObject>().get());
    settle();
    service().script("Public/isLogin", Fault::drop());
    probe(appWindow());
    settle();
    service().script("Public/isLogin", Fault::answer(Reply::refused("未登录")));
    probe(appWindow());
    settle();
    // The plus comes from the first pair and the minus from the refusal. The probe with a
    // destroyed owner and the one whose connection was dropped add nothing.
    EXPECT_EQ(outcomes, "+-");
}

TEST_F(AppRequests, TheUnreadRequestSendsTheHeldSequences)
{
    const auto field = [](const char* name) {
        // Parsing the text and writing it again in compact form removes differences of spacing and
        // key order, since QJsonObject sorts its keys.
        return QJsonDocument::fromJson(lastSent("AppStats/iGetRMessage")[name].toUtf8()).toJson(QJsonDocument::Compact);
    };
    launch();
    EXPECT_EQ(field("uids"), "[]");
    EXPECT_EQ(field("conts"),
              R"([{"sequence":0,"type":"invest"},{"sequence":0,"type":"discovery"},{"sequence":0,"type":"account"}])");

    defaults().set(Keys::uid, "5");
    // The request repeats as time passes. This round carries the uid set above and, for invest,
    // sequence 4 in place of the 0 sent at first.
    advance(300s);
    EXPECT_EQ(field("uids"), R"(["5"])");
    EXPECT_THAT(field("conts").toStdString(),
                AllOf(HasSubstr(R"({"sequence":4,"type":"invest"})"), HasSubstr(R"("type":"account","uid":"5")")));
}

TEST_F(AppRequests, ARegistrationShowsItsCardBeforeThePatternIsOffered)
{
    // Notes in order which lock screen was asked for and shows none, so the calls can be compared
    // as a list.
    struct RecordingLock : AppLock {
        void showGestureLock(bool unlocks) override { calls << (unlocks ? "unlock" : "offer"); }
        void showGestureLockSetVC() override { calls << "set"; }
        QStringList calls;
    };
    auto* lock = new RecordingLock;
    // The factory has to be replaced before launch, so that the app works with the recording lock
    // from the start.
    routes().makeAppLock = [lock] { return lock; };
    launch();
    Notifications::post(Notices::showGesture);
    // The registration's money brings up a card, and the pattern can be set only after that card
    // has been closed.
    Notifications::post(Notices::showGesture, {{"isRegister", QJsonObject{{"money", "8888"}}}});
    settle();
    tap("我知道啦");
    tap("立即设置");
    EXPECT_THAT(lock->calls, ElementsAre("unlock", "offer", "set"));
}

TEST_F(AppRequests, AFailedShareSaysWhy)
{
    struct Failing : ShareService {
        // Reports back at once, and the text passed to done is taken as the reason for the
        // failure.
        void share(Platform, const Content&, Done done) override { done("未安装"); }
    };
    outside().share = std::make_unique<Failing>();
    stage();
    ShareManager::sharkShareWithContent("内容", {}, "标题", "描述", "https://a.example");
    settle();
    tap("短信");
    // The whole set of visible texts is compared, so the sheet with the share targets must be gone
    // too.
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("分享失败", "失败描述：未安装", "OK"));
}
