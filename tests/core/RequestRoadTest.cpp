/*
 * Follows a request through bussineDataService, from the fields and headers it is sent with to the
 * answer, overlay, retry alert or login screen that results. Recorder plays the part of a screen:
 * ask sends and settles, heard collects the outcomes in order, and last keeps the latest answer.
 * Faults scripted for a path are used up in order, one per request, so a test queues as many as it
 * expects to be sent. The later tests hold payments to stricter rules than other requests and look
 * at hosts, lost sessions, passwords and compression.
 */
#include "support/AppTest.h"

#include "core/BaseVC.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/network/GzipCompressor.h"
#include "core/network/PassCipher.h"


using namespace testing;

namespace {

// The question mark belongs to the path: an answer's busineCode must give it back unchanged.
constexpr auto probe = "/Mobile2/Test/probe?";
constexpr auto other = "/Mobile2/Test/other";
// The paths that MoneyMovesAtMostOnce holds to a single sending, whatever goes wrong.
const char* const moneyPaths[] = {Api::Invest::pbuyN, Api::PayAccount::applyCashout, Api::FastCash::doAddCash,
                                  Api::Appoint::apply, Api::Appoint::doEditAppoint};

struct Recorder : HttpBackDelegate {
    void requestDidFinished(const Answer& answer) override { note("finished", answer); }
    // One callback serves two outcomes: wasReceived tells a refusal by the service from having no
    // usable answer.
    void requestFailed(const Answer& answer) override { note(answer.wasReceived ? "refused" : "nothing", answer); }
    void cancelTimeOutAndLinkError() override { heard << "cancelled"; }
    void note(const QString& outcome, const Answer& answer)
    {
        heard << outcome;
        last = answer;
    }

    // Asks with the overlay switched on. Unless the answer hangs, the outcome is already in heard
    // when this returns.
    void ask(const QString& url, const Params& params = {}, bool isPost = true)
    {
        bussineDataService::sharedDataService().startHttpRequest(params, url, true, {}, isPost, this);
        settle();
    }

    QStringList heard;
    Answer last;
};

struct RequestRoad : AppTest {
    void SetUp() override
    {
        AppTest::SetUp();
        // A bare screen stands in for the login, so that a test can count how often one is
        // presented.
        routes().login = [this] {
            ++loginScreens;
            return new BaseVC;
        };
        launch();
    }

    Recorder listener;
    int loginScreens = 0;
};

Fault accepted(const QJsonValue& data = 1)
{
    return Fault::answer(Reply::ok(data));
}

// The answer is held back until the service releases it; if that never happens, the request runs
// into its time-out.
Fault hanging(const QJsonValue& data = 1)
{
    return {.reply = Reply::ok(data), .hangs = true};
}

} // namespace

TEST_F(RequestRoad, SendsTheCommonFieldsAndHeaders)
{
    // Seven languages are set but six are sent, with the weight falling by 0.1 from 1 to 0.5, so
    // ko drops out.
    env().device.languages = QString("zh-Hans en ja de fr it ko").split(' ');
    for (const bool isPost : {true, false}) {
        service().script(probe, accepted());
        // The text holds characters with a meaning of their own in a form, and its %41 must not
        // arrive as a letter. The caller's deviceId has to give way to the device's.
        listener.ask(probe, {{"text", "a+b &=%41 元"}, {"deviceId", "mine"}}, isPost);

        const sandbox::Request request = lastSent(probe);
        EXPECT_EQ(request.method, isPost ? "POST" : "GET");
        EXPECT_EQ(request.body.isEmpty(), !isPost);
        EXPECT_EQ(request.fields,
                  (Params{{"text", "a+b &=%41 元"},
                          {"app_version", "2.1.0"},
                          {"hmsr", ""},
                          {"deviceId", env().device.advertisingId}}));
        EXPECT_EQ(request.headers["user-agent"], "velmora/2.1.0 (iPhone; iOS 9.3; Scale/2.00)");
        EXPECT_EQ(request.headers["accept-language"], "zh-Hans;q=1, en;q=0.9, ja;q=0.8, de;q=0.7, fr;q=0.6, it;q=0.5");
        EXPECT_EQ(request.headers["accept-encoding"], "gzip");
    }
    EXPECT_THAT(listener.heard, ElementsAre("finished", "finished"));
}

TEST_F(RequestRoad, ReadsTheEnvelope)
{
    // A boolen of 2, "1" or true is a success and is reported as "1", whereas "true" as a string
    // or null is a refusal. JSON labelled as HTML is still read, but not as plain text. A status
    // of 202 counts as received and refused; a 500, an array or JSON that breaks off counts as
    // nothing.
    const struct {
        Fault fault;
        QString outcome, errorCode;
        // A refusal without data hands over the whole envelope instead, as in the fourth row.
        QJsonValue backData;
        Text message;
    } cases[] = {
        {Fault::body(R"({"boolen": 2, "message": null, "data": null})"), "finished", "1", QJsonValue::Null, ""},
        {Fault::body(R"({"boolen": "1", "data": [1]})"), "finished", "1", QJsonArray{1}, {}},
        {Fault::answer(Reply::html(R"({"boolen": true, "data": 5})")), "finished", "1", 5, {}},
        {Fault::body(R"({"boolen": "0", "message": "x"})"), "refused", "0",
         QJsonObject{{"boolen", "0"}, {"message", "x"}}, "x"},
        {Fault::body(R"({"boolen": "true", "data": 1})"), "refused", "true", 1, {}},
        {Fault::body(R"({"boolen": null, "data": 1})"), "refused", "0", 1, {}},
        {Fault::status(202), "refused", "", QJsonValue::Undefined, {}},
        {Fault::status(500), "nothing", "", QJsonValue::Undefined, {}},
        {Fault::body("[1]"), "nothing", "", QJsonValue::Undefined, {}},
        {Fault::body(R"({"boolen": 1, "da)"), "nothing", "", QJsonValue::Undefined, {}},
        {Fault::answer({.contentType = "text/plain", .body = R"({"boolen": 1})"}),
         "nothing",
         "",
         QJsonValue::Undefined,
         {}},
        {Fault::drop(), "nothing", "", QJsonValue::Undefined, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        service().script(probe, each.fault);
        listener.ask(probe);
        EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre(each.outcome));
        EXPECT_EQ(listener.last.busineCode, probe);
        EXPECT_EQ(listener.last.errorCode, each.errorCode);
        EXPECT_EQ(listener.last.backData, each.backData);
        EXPECT_EQ(listener.last.MSG, each.message);
        // A message that is null arrives as a present, empty text, while one that is left out is
        // absent, so presence is compared beside the content.
        EXPECT_EQ(listener.last.MSG.isPresent(), each.message.isPresent());
        // These failures come after the service was reached and raise no alert for an ordinary
        // request; a retry is offered after a time-out or a failed connection.
        EXPECT_FALSE(onScreen<ProgressOverlay>() || onScreen<Alert>());
    }
}

TEST_F(RequestRoad, EachAnswerGoesToItsOwnRequest)
{
    Recorder second;
    // The first answer is held back, so the answers come in the opposite order to the requests.
    service().script(probe, hanging("first"));
    service().script(other, accepted("second"));
    listener.ask(probe);
    second.ask(other);
    // The second request has finished, but the overlay must stay while the first still waits.
    EXPECT_TRUE(sees("数据加载中..."));
    service().release();
    settle();

    EXPECT_EQ(listener.last.busineCode + listener.last.backData.toString(), QString(probe) + "first");
    EXPECT_THAT(second.heard, ElementsAre("finished"));
    EXPECT_FALSE(onScreen<ProgressOverlay>());
}

TEST_F(RequestRoad, ADroppedRequestOrAGoneListenerTakesItsOverlayAlong)
{
    service().script(probe, hanging("old"));
    service().script(probe, accepted("new"));
    // The second request for the same path drops the first. Only the first asked for an overlay,
    // so one that was still up would belong to the dropped request.
    for (const bool showsOverlay : {true, false}) {
        bussineDataService::shareAysnService(probe).startHttpRequest({}, probe, showsOverlay, {}, true, &listener);
        settle();
    }
    service().script(other, hanging());
    // The listener is gone at the end of this statement while its request still hangs.
    std::make_unique<Recorder>()->ask(other);
    EXPECT_FALSE(onScreen<ProgressOverlay>());

    // The held answers are let go late on purpose: "old" must not reach the listener.
    service().release();
    settle();
    EXPECT_THAT(listener.heard, ElementsAre("finished"));
    EXPECT_EQ(listener.last.backData, "new");
}

TEST_F(RequestRoad, TheProjectListKeepsItsOverlayOnlyAfterASuccess)
{
    service().script(Api::Invest::plist, Fault::answer(Reply::refused("x")));
    listener.ask(Api::Invest::plist);
    EXPECT_FALSE(onScreen<ProgressOverlay>());
    service().script(Api::Invest::plist, accepted());
    listener.ask(Api::Invest::plist);
    EXPECT_TRUE(onScreen<ProgressOverlay>());
}

TEST_F(RequestRoad, OffersARetryAfterATimeOutOrAFailedConnection)
{
    service().script(probe, hanging());
    service().script(probe, accepted());
    listener.ask(probe, {{"p", "2"}}, false);
    // The limit is 30 seconds, so nothing may be heard after 29, and the next second brings the
    // alert.
    advance(29s);
    EXPECT_THAT(listener.heard, IsEmpty());
    advance(1s);
    EXPECT_TRUE(sees("网络连接超时"));
    EXPECT_THAT(listener.heard, ElementsAre("nothing"));
    tap("重试");
    // The retry must send the same fields as the first attempt, including the page.
    EXPECT_EQ(sent(probe).first().fields, sent(probe).at(1).fields);
    EXPECT_EQ(listener.last.page(), 2);

    // Now the connection itself fails, which has a message of its own but offers the same choice.
    service().setListening(false);
    listener.ask(probe);
    EXPECT_TRUE(sees("网络连接错误"));
    tap("取消");
    // The listener hears "nothing" as soon as the attempt fails, before the user has chosen; a
    // retry or a cancel then adds its own outcome.
    EXPECT_THAT(listener.heard, ElementsAre("nothing", "finished", "nothing", "cancelled"));
}

TEST_F(RequestRoad, FailuresOfOneKindShareARetryAlert)
{
    Recorder second;
    auto leaving = std::make_unique<Recorder>();
    service().setListening(false);
    leaving->ask(probe);
    listener.ask(probe);
    second.ask(other);
    // One of the three askers leaves while the shared alert is up. The retry must leave its
    // request out, so probe is sent once and not twice.
    leaving.reset();
    EXPECT_EQ(appWindow()->findAll<Alert>().size(), 1);

    service().setListening(true);
    service().script(probe, accepted());
    service().script(other, accepted());
    tap("重试");
    EXPECT_EQ(sent(probe).size(), 1);
    EXPECT_FALSE(onScreen<Alert>());

    service().setListening(false);
    listener.ask(probe);
    second.ask(other);
    tap("取消");
    for (const Recorder* each : {&listener, &second})
        EXPECT_THAT(each->heard, ElementsAre("nothing", "finished", "nothing", "cancelled"));

    // With its only asker gone, the alert has nothing left to retry and must close.
    std::make_unique<Recorder>()->ask(probe);
    EXPECT_FALSE(onScreen<Alert>());
}

TEST_F(RequestRoad, APaymentSharesNoRetryAlert)
{
    Recorder payer;
    service().setListening(false);
    for (const bool paysFirst : {true, false}) {
        // Tried in both orders, since neither a payment may join an alert that is already up nor
        // another request join a payment's.
        paysFirst ? payer.ask(Api::Invest::pbuyN) : listener.ask(probe);
        paysFirst ? listener.ask(probe) : payer.ask(Api::Invest::pbuyN);
        ASSERT_EQ(appWindow()->findAll<Alert>().size(), 2);
        tap("取消");
        tap("取消");
    }
}

TEST_F(RequestRoad, SendsNothingWithoutANetwork)
{
    EXPECT_TRUE(env().http->isReachable("localhost"));
    // Replacing the check makes every host look unreachable. Both requests fail unsent, and one
    // notice serves for the two.
    env().http->isReachable = [](const QString&) { return false; };
    listener.ask(probe);
    listener.ask(other);

    EXPECT_TRUE(sees("网络不佳"));
    EXPECT_EQ(appWindow()->findAll<Alert>().size(), 1);
    EXPECT_THAT(listener.heard, ElementsAre("nothing", "nothing"));
    EXPECT_THAT(sent(probe), IsEmpty());
}

TEST_F(RequestRoad, MoneyMovesAtMostOnce)
{
    // A 307 asks the client to repeat the same method and body, so following it would send the
    // payment a second time.
    Reply redirect{.status = 307};
    for (const char* path : moneyPaths) {
        redirect.headers["Location"] = serviceUrl(path).toUtf8();
        // In each of these cases the request has reached the service, so the payment may have gone
        // through although no proper answer came.
        for (const Fault& fault : {Fault::drop(), Fault::hang(), Fault::body("<html>"), Fault::body("{}"),
                                   Fault::status(502), Fault::answer(redirect)}) {
            SCOPED_TRACE(path);
            service().clearLog();
            service().script(path, fault);
            // doAddCash travels as a GET, and the rule must hold for that too.
            const bool isPost = path != Api::FastCash::doAddCash;
            bussineDataService::shareAysnService(path).startHttpRequest({}, path, false, {}, isPost, &listener);
            listener.ask(path, {}, isPost); // a second tap
            // Takes the hanging case to its time-out; the others have failed by now.
            advance(30s);

            // The alert has a single button to confirm and no retry.
            EXPECT_THAT(visibleTexts(), UnorderedElementsAre("确定", fault.hangs ? "网络连接超时" : "网络连接错误"));
            tap("确定");
            EXPECT_EQ(sent(path).size(), 1);
            EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("nothing"));
        }
    }
}

TEST_F(RequestRoad, APaymentsOutcomeIsToldAlsoWhenItsScreenHasGone)
{
    service().script(Api::FastCash::doAddCash, hanging());
    // The asker is gone before the answer comes. An ordinary request would be dropped in silence,
    // but the user must still learn how a payment ended.
    std::make_unique<Recorder>()->ask(Api::FastCash::doAddCash);
    service().release();
    settle();
    EXPECT_TRUE(sees("交易成功"));
}

TEST_F(RequestRoad, MoneyMayBeRetriedWhereNoConnectionWasMade)
{
    service().setListening(false);
    listener.ask(Api::Invest::pbuyN);
    service().setListening(true);
    service().script(Api::Invest::pbuyN, accepted());
    // Nothing was sent while the service was not listening, so repeating the payment cannot pay
    // twice.
    tap("重试");

    EXPECT_EQ(sent(Api::Invest::pbuyN).size(), 1);
    EXPECT_THAT(listener.heard, ElementsAre("nothing", "finished"));
}

TEST_F(RequestRoad, SpeaksOnlyToTheServiceHostWithAValidCertificate)
{
    // The first sandbox keeps its state in a folder of its own. The second shares the fixture's
    // folder, but its certificate names another host.
    sandbox::Sandbox stranger({.stateDir = folder.filePath("stranger")});
    sandbox::Sandbox misnamed({.stateDir = folder.filePath("sandbox"), .certificateHosts = {"example.org"}});
    const QString plain = "http://localhost:" + world().pictureUrl.section(':', -1);
    // The web host's certificate is valid, but it is not the service's host.
    for (const QString& origin : {stranger.world().serviceUrl, misnamed.world().serviceUrl, world().webUrl, plain})
        listener.ask(origin + probe);

    EXPECT_THAT(listener.heard, ElementsAre("nothing", "nothing", "nothing", "nothing"));
    // It is not enough that the listener gets no answer; the request itself must not have arrived
    // anywhere.
    EXPECT_THAT(stranger.log() + misnamed.log() + sent(probe), IsEmpty());
    EXPECT_FALSE(onScreen<Alert>());
}

TEST_F(RequestRoad, ALostSessionPresentsOneLoginScreen)
{
    signIn();
    world().expireSessions();
    // A signed-out answer to one of these three paths must not end the session, so the user still
    // counts as signed in after the loop.
    for (const char* exempt : {Api::User::account, Api::Push::saveId, Api::Auth::login}) {
        service().script(exempt, Fault::answer(Reply::signedOut()));
        listener.ask(exempt);
    }
    EXPECT_TRUE(isSignedIn());

    listener.ask(Api::Public::isLogin, {}, false);
    // The second loss must not put another login screen on top of the first.
    listener.ask(Api::Public::isLogin, {}, false);
    EXPECT_EQ(loginScreens, 1);
    EXPECT_FALSE(isSignedIn());
}

TEST_F(RequestRoad, WithAPatternALostSessionIsRestoredSilentlyUnlessTheUserLoggedOut)
{
    signIn();
    // A pattern stored under the user's uid is what allows the silent login.
    defaults().set(Keys::gestureUnlock, QJsonObject{{world().demoUser().uid, "hash"}});
    world().expireSessions();
    listener.ask(Api::Public::isLogin, {}, false);
    listener.ask(Api::Public::isLogin, {}, false);
    // The request that met the lost session is still refused; the login it sets off lets the next
    // one succeed.
    EXPECT_THAT(listener.heard, ElementsAre("refused", "finished"));
    EXPECT_EQ(loginScreens, 0);

    defaults().set(Keys::loginOutActive, true);
    world().expireSessions();
    // Clears away the silent login from the first half, so that the log can prove that none
    // follows a logout.
    service().clearLog();
    listener.ask(Api::Public::isLogin, {}, false);
    EXPECT_THAT(sent(Api::Auth::login), IsEmpty());
    EXPECT_EQ(loginScreens, 1);
}

TEST_F(RequestRoad, LogsNoValues)
{
    service().script(probe, accepted("secret"));
    // The value travels both as a field of the request and in the answer. As a GET, the request
    // carries its fields in the address, which is logged without them.
    listener.ask(probe, {{"cash_pwd", "secret"}}, false);

    EXPECT_EQ(logLines.filter("GET /Mobile2/Test/probe").size(), 2);
    EXPECT_THAT(logLines.filter("secret"), IsEmpty());
}

TEST_F(RequestRoad, PasswordsTravelEncrypted)
{
    EXPECT_EQ(PassCipher::encrypt("123456"), "䷬c49IrTk3fVOOlrqIbSHs4Q==䷙");
    // The six characters above give 24 Base64 characters, or one block of 16 bytes. Sixteen
    // letters fill a block and the padding adds another, so 32 bytes become 44 characters, and the
    // two marks make 46.
    EXPECT_EQ(PassCipher::encrypt(QString(16, 'a')).size(), 46);

    QString& password = world().demoUser().password;
    // The password grows until its encrypted form contains a plus, which a form would read as a
    // space if it were not escaped. As a reference it changes the sandbox's user too, so the login
    // succeeds only if the text arrives unharmed.
    for (password = "密码"; !PassCipher::encrypt(password).contains('+');)
        password += 'x';
    listener.ask(Api::Auth::login, {{"account", sandbox::demoMobile}, {"password", PassCipher::encrypt(password)}});
    EXPECT_THAT(listener.heard, ElementsAre("finished"));
}

TEST_F(RequestRoad, WhatTheCompressorPacksCanBeUnpacked)
{
    // The number prints as 1e+15, so the text is 45,000 characters long.
    const QString text = QString::number(1e15).repeated(9000);
    GzipCompressor compressor;
    Reply reply{.contentType = "image/packed", .headers = {{"Content-Encoding", "gzip"}}};
    // The flag tells whether the stream ends here. The two pieces join into one packed body, which
    // the client must unpack because of the header.
    reply.body = *compressor.compressBytes(text.toUtf8(), false);
    reply.body += *compressor.compressBytes("!", true);
    service().script(probe, Fault::answer(reply));
    QByteArray unpacked;
    env().http->send(FormRequestSerializer().requestWithMethod("GET", probe, {}), appWindow(),
                     [&](const HttpResponse& response) { unpacked = response.body; });
    settle();

    EXPECT_TRUE(unpacked == text.toUtf8() + '!');
    // A compressor that has ended its stream takes no more, and empty data yields no result.
    EXPECT_FALSE(compressor.compressBytes("more", true) || GzipCompressor::compressData({}));
}
