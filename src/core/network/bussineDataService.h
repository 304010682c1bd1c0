#pragma once

#include "Tools/Answer.h"
#include "core/Api.h"
#include "platform/Listener.h"

/// Hears how its requests end: once for each sending, unless a newer request to the URL has dropped it. After "重试"
/// the new sending ends in the same way.
class HttpBackDelegate : public Listener {
public:
    virtual void requestDidFinished(const Answer& answer) = 0;
    /// A refusal, or no answer at all (`wasReceived` is then false).
    virtual void requestFailed(const Answer& answer) = 0;
    /// The user has declined to retry.
    virtual void cancelTimeOutAndLinkError() { }
    /// False for a listener that gives a request up when no answer comes: the user is then only told.
    virtual bool allowsRetry() const { return true; }
    /// The host is unreachable and nothing was sent. By default: "网络不佳", then `requestFailed`.
    virtual void netWorkSingalSwing(const Answer& answer);
};

/// A listener made of two functions, for what is no screen.
class HttpCallbacks : public HttpBackDelegate {
public:
    void requestDidFinished(const Answer& answer) override { notify(onFinished, answer); }
    void requestFailed(const Answer& answer) override { notify(onFailed, answer); }

    std::function<void(const Answer&)> onFinished;
    std::function<void(const Answer&)> onFailed;
};

/// Shows the answer's message, when it has one, in an alert with "确定".
void showMessageOf(const Answer& answer, const QString& title = {});

/// The road of every request to the service: reachability, the progress overlay, the envelope, the retry dialogs and
/// the lost session.
///
///     bussineDataService::sharedDataService().startHttpRequest({{"prj_id", id}}, Api::Invest::pdetail, true, {},
///     false, this);
///
/// Each answer goes to the listener that sent its request, in both forms. A request outlives its listener, but its
/// overlay does not. A request that moves money is never sent twice: it has no "重试" once it may have arrived, and
/// while it is under way the same listener cannot start it again.
class bussineDataService {
public:
    /// The form whose requests all run to their end.
    static bussineDataService& sharedDataService();
    /// The form in which a newer request to the URL drops the older one, unheard.
    static bussineDataService shareAysnService(const QString& requestURL);
    /// Drops the requests of that form to these URLs.
    static void removeCurrentService(const QStringList& requestURLs);

    /// `requestURL` is a path of Api.h, or a full address. `delegate` may be null.
    void startHttpRequest(const Params& params, const QString& requestURL, bool isShowHUD, const QString& HUDText,
                          bool isPost, HttpBackDelegate* delegate) const;

    /// Whether a request of the listener to this URL is under way; a control that starts one asks this first.
    static bool isUnderWay(const QString& requestURL, const HttpBackDelegate* delegate);

private:
    /// Empty in the shared form.
    QString m_registeredURL;
};
