#pragma once

#include "core/network/bussineDataService.h"
#include "ui/YCCustomAlertView.h"

struct LoginModel;

/// The requests that belong to the app rather than to one screen. A manager hears its answers only while it lives.
class AppDelegateRequestManager : public HttpBackDelegate {
public:
    static AppDelegateRequestManager& shareAppRequestManager();

    /// Reports "active", "register" or "invest" to the statistics service, if that wants to hear of it.
    void getAppSourceAndAction(const QString& action);
    /// The version check, which may offer an update.
    void userDoUpdateVerRequest();
    /// The silent login with the keychain's account.
    void sendLoginRequestMessage();
    /// Fetches the advert for the next start.
    void sendGetADlaunch();
    /// Asks for the unread counts.
    void uploadNotification();
    /// Asks whether the service still knows the session. Neither action runs without an answer, or once the owner is
    /// gone.
    void IshaveSeactionsuccess(QObject* owner, Action success, Action faile);

    /// Stores a login's result, but for "account_login". Write the keychain item first.
    static void disposeLoginBussiness(const LoginModel& model);

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;
    void netWorkSingalSwing(const Answer& answer) override;

private:
    struct UpdateOffer : YCCustomAlertViewDelegate {
        void customAlertSureBtnClickWithAlertTag(qint64) override;

        QString updateUrl;
        QPointer<YCCustomAlertView> dialog;
    };

    void send(const QString& url, const Params& params, bool isPost = true);
    void sendReport(const QJsonValue& config) const;
    void deposeVersionUpdate(const QJsonObject& answer);

    QString m_action;
    Action m_passSuccess;
    Action m_passFailure;
    UpdateOffer m_update;
};
