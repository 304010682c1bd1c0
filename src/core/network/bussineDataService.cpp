/*
 * Carries requests from the screens to the service and their outcomes back to the listener.
 * startHttpRequest leads to start, which checks for a payment under way, drops older requests of
 * the per-URL form and tests reachability, then creates a Sending. The Sending lives in the shared
 * Registry until its answer comes; its end method builds the Answer, shows any dialog, calls the
 * listener and looks after a lost session. A RetryAlert keeps failed requests and passes them to
 * start again. Listeners are held through guards, because they may be destroyed before the answer
 * arrives.
 */
#include "core/network/bussineDataService.h"

#include "core/AppDelegateRequestManager.h"
#include "core/AppLock.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/network/FormRequestSerializer.h"
#include "core/network/HttpServer.h"
#include "core/network/ServerTrustPolicy.h"
#include "platform/Alert.h"
#include "platform/Environment.h"
#include "platform/ProgressOverlay.h"
#include "platform/Window.h"
#include "ui/AlertShowView.h"

namespace {

using Status = HttpServer::Status;

constexpr auto connectionError = "网络连接错误";
constexpr auto offlineError = "网络不佳";
constexpr auto timeOutError = "网络连接超时";

void tell(const QString& title, const QString& text = {})
{
    AlertShowView(title, text, nullptr, 0, "确定").show();
}

/// Once, however many requests meet the missing network together.
void tellOffline()
{
    // The search runs when the posted call does, so a second request can find the alert that the
    // first has put up.
    post(appWindow(), [] {
        const auto isUp = [](const Alert* alert) { return alert->title() == offlineError; };
        if (std::ranges::none_of(appWindow()->findAll<Alert>(), isUp))
            Alert::tell(offlineError, {});
    });
}

/// What a caller asked for; kept for the retry.
struct Request {
    Params params;
    QString url;
    bool isShowHUD;
    QString hudText;
    bool isPost;
    Guarded<HttpBackDelegate> target;
    bool isPerURL;

    // Resolved addresses are compared, so a path of Api.h equals its full form.
    bool goesTo(const QString& other) const { return serviceUrl(url) == serviceUrl(other); }
};

void start(const Request& request);

// Answers a lost session. With a stored uid, a complete login in the keychain and loginOutActive
// unset, it sends a login request; failing that, it clears accountLogin and opens the login
// screen, except after an account request.
void sendAutoLoginMessage(const Request& request)
{
    if (Patterns::has(defaults().text(Keys::uid))) {
        if (env().keychain->login().isComplete() && !defaults().flag(Keys::loginOutActive))
            return AppDelegateRequestManager::shareAppRequestManager().sendLoginRequestMessage();
        defaults().set(Keys::accountLogin, false);
    }
    if (request.goesTo(Api::User::account))
        return;
    post(appWindow(), [] {
        defaults().set(Keys::accountLogin, false);
        presentLogin();
    });
}

/// The question whether to send failed requests again. It goes, unanswered, with the last of their listeners.
class RetryAlert : public Alert {
public:
    /// Failures of one kind share an alert, but a payment is never sent again on the strength of another's "重试".
    static void offer(const QString& title, const Request& request)
    {
        if (!request.target)
            return;
        for (RetryAlert* alert : appWindow()->findAll<RetryAlert>()) {
            // Testing the first request is enough: a payment neither joins an alert nor lets
            // others join its own, so it can only stand first.
            if (alert->title() == title && !movesMoney(request.url) && !movesMoney(alert->m_requests.first().url))
                return alert->join(request);
        }
        auto* alert = new RetryAlert(title);
        alert->join(request);
        alert->present();
    }

private:
    explicit RetryAlert(const QString& title)
        : Alert(title, {}, {"取消", "重试"}, [this](int button) { decide(button == 1); })
    {
    }

    void join(const Request& request)
    {
        m_requests << request;
        connect(request.target->lifetime(), &QObject::destroyed, this, [this] {
            if (std::ranges::none_of(m_requests, [](const Request& each) { return bool(each.target); }))
                remove();
        });
    }

    // Listeners that have gone are passed over; the rest get a fresh sending or, on "取消", the news
    // that it was declined.
    void decide(bool retries) const
    {
        for (const Request& request : m_requests) {
            if (request.target)
                retries ? start(request) : request.target->cancelTimeOutAndLinkError();
        }
    }

    QList<Request> m_requests;
};

/// One sending of a request. Deleting it drops the answer and removes the overlay.
class Sending : public QObject {
public:
    // The registry as parent marks the request as under way; `this` as owner ties the answer to
    // this object's life.
    Sending(const Request& request, QObject* registry)
        : QObject(registry)
        , request(request)
    {
        if (request.isShowHUD) {
            m_overlay =
                ProgressOverlay::showOn(appWindow(), request.hudText.isEmpty() ? "数据加载中..." : request.hudText);
            if (request.target)
                m_overlay->endWith(request.target->lifetime());
        }
        HttpServer::sharedHttpServer().sendMessage(
            {request.params}, request.url, request.isPost, this,
            [this](Status status, const message& envelope) { end(status, envelope); });
    }

    ~Sending() override { removeOverlay(); }

    const Request request;

private:
    void removeOverlay()
    {
        if (const QPointer<View> overlay = std::exchange(m_overlay, nullptr))
            overlay->remove();
    }

    void end(Status status, const message& envelope)
    {
        setParent(nullptr); // no longer under way, whatever the listener starts next
        // Deferred, because the code below still reads `request` after the listener has returned.
        deleteLater();

        Answer answer{request.url, request.params};
        answer.wasReceived = status == Status::Answered || status == Status::OtherSuccess;
        if (status == Status::Answered) {
            answer.errorCode = envelope.getRspcode();
            answer.backData = envelope.rspInfo;
            answer.MSG = envelope.getMSG();
        }
        // Without a result code nobody knows whether the money has moved, so this must not pass for a refusal.
        if (movesMoney(request.url) && answer.wasReceived && answer.errorCode.isEmpty()) {
            // A payment answered with 204 thus ends as not received, and explain shows "网络连接错误".
            answer = {request.url, request.params};
            status = Status::Unreadable;
        }

        // The project lists remove this overlay themselves, once they have drawn their rows.
        if (answer.isSuccess() && request.goesTo(Api::Invest::plist) && request.target && m_overlay)
            std::exchange(m_overlay, nullptr)->bringToFront();
        // Does nothing when the overlay was handed over above, since m_overlay is then null.
        removeOverlay();

        if (!answer.wasReceived)
            explain(status);
        if (request.target)
            answer.isSuccess() ? request.target->requestDidFinished(answer) : request.target->requestFailed(answer);
        else if (movesMoney(request.url) && answer.wasReceived) // the screen has gone, but the user must still know
            tell({}, !answer.MSG.isEmpty() ? answer.MSG : answer.isSuccess() ? "交易成功" : "交易失败");
        // Runs last, after the listener. An answer that was not read has no "logined" and so
        // starts no login; the answer to a login must not start another.
        if (!envelope.judgeAppIsLogin() && !request.goesTo(Api::Auth::login) && !request.goesTo(Api::Push::saveId))
            sendAutoLoginMessage(request);
    }

    // CannotConnect offers a retry even for a payment, as nothing can have arrived; after a
    // timeout a payment may have arrived, so the user is only told. For other requests Untrusted
    // and Unreadable offer no retry, and the listener learns of them through requestFailed.
    void explain(Status status) const
    {
        const bool givesUp = request.target && !request.target->allowsRetry();
        if (status == Status::CannotConnect && request.target && !givesUp)
            RetryAlert::offer(connectionError, request);
        else if (movesMoney(request.url) || givesUp)
            tell(status == Status::TimedOut ? timeOutError : connectionError);
        else if (status == Status::TimedOut)
            RetryAlert::offer(timeOutError, request);
    }

    QPointer<View> m_overlay;
};

/// Owns the sendings that are under way.
struct Registry : QObject {
    // Returns a list of its own, so that a caller may delete sendings while it walks through it.
    QList<Sending*> to(const QString& url) const
    {
        QList<Sending*> found;
        for (QObject* child : children()) {
            // The cast holds because start gives this parent to nothing but a Sending.
            if (auto* sending = static_cast<Sending*>(child); sending->request.goesTo(url))
                found << sending;
        }
        return found;
    }
};

void start(const Request& request)
{
    // A repeated payment is dropped without a call to the listener.
    if (movesMoney(request.url) && bussineDataService::isUnderWay(request.url, request.target.get()))
        return;
    // Must come before the new Sending, which would otherwise match the URL and be deleted too.
    if (request.isPerURL)
        bussineDataService::removeCurrentService({request.url});

    if (env().http->isReachable(serviceHost()))
        new Sending(request, &env().shared<Registry>());
    else if (!request.target)
        tellOffline();
    else // later, like every other outcome: the caller may still be setting itself up
        post(request.target->lifetime(), [request] {
            request.target->netWorkSingalSwing({request.url, request.params});
        });
}

} // namespace

void HttpBackDelegate::netWorkSingalSwing(const Answer& answer)
{
    tellOffline();
    requestFailed(answer);
}

void showMessageOf(const Answer& answer, const QString& title)
{
    if (!answer.MSG.isEmpty())
        tell(title, answer.MSG);
}

bussineDataService& bussineDataService::sharedDataService()
{
    return env().shared<bussineDataService>();
}

bussineDataService bussineDataService::shareAysnService(const QString& requestURL)
{
    bussineDataService service;
    service.m_registeredURL = requestURL;
    return service;
}

void bussineDataService::removeCurrentService(const QStringList& requestURLs)
{
    for (const QString& url : requestURLs) {
        for (Sending* sending : env().shared<Registry>().to(url)) {
            // Requests of the shared form and payments run on; deletion keeps the answer from the
            // listener.
            if (sending->request.isPerURL && !movesMoney(url))
                delete sending;
        }
    }
}

void bussineDataService::startHttpRequest(const Params& params, const QString& requestURL, bool isShowHUD,
                                          const QString& HUDText, bool isPost, HttpBackDelegate* delegate) const
{
    const bool isPerURL = !m_registeredURL.isEmpty();
    // The per-URL form sends to its registered URL alone, compared letter for letter; another URL
    // is ignored.
    if (!isPerURL || m_registeredURL == requestURL)
        start({params, requestURL, isShowHUD, HUDText, isPost, delegate, isPerURL});
}

bool bussineDataService::isUnderWay(const QString& requestURL, const HttpBackDelegate* delegate)
{
    // A null delegate matches sendings without a listener, and those whose listener has gone.
    return std::ranges::any_of(env().shared<Registry>().to(requestURL),
                               [delegate](const Sending* each) { return each->request.target.get() == delegate; });
}
