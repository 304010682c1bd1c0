/*
 * Sends the app-wide requests and turns their answers into stored defaults, notices or dialogs.
 * Requests started through send() name the manager as delegate, so their answers return to
 * requestDidFinished, requestFailed or netWorkSingalSwing, where busineCode, compared with the
 * request's address, picks the handler. What an answer needs from the time of the request waits in
 * members: the action to report and the two session callbacks. A login's result goes to the
 * defaults, where later requests such as uploadNotification find the uid.
 */
#include "core/AppDelegateRequestManager.h"

#include "Tools/BaseTools/Tools.h"
#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "core/NumberOfNotificationsManager.h"
#include "core/models/LaunchAdModel.h"
#include "core/models/SourceActionModel.h"
#include "core/network/PassCipher.h"
#include "platform/Environment.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "platform/OutsideServices.h"
#include "platform/WebImageLoader.h"
#include "platform/Window.h"
#include "signin/models/LoginModel.h"
#include "ui/AlertShowView.h"

#include <QJsonDocument>
#include <QVersionNumber>

namespace {

constexpr qint64 updateDialogTag = 61100;

NumberOfNotificationsManager& unread()
{
    return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
}

// Compares number by number, not as text, so 3.10 is newer than 3.9. Normalizing drops trailing
// zeros, so 3.2.0 does not count as newer than 3.2.
bool isNewerThanApp(const QString& version)
{
    return QVersionNumber::fromString(version).normalized()
        > QVersionNumber::fromString(env().device.appVersion).normalized();
}

void downloadAvatar(const QString& address, const QString& uid)
{
    // An address that starts with "//" gets "http:" in front. An empty one has no scheme, so the
    // next check ends the download.
    const QUrl url(address.startsWith("//") ? "http:" + address : address);
    if (!url.scheme().startsWith("http"))
        return;
    // The user may change while the picture loads, so the answer is saved only if the stored uid
    // is still the one the download began with.
    env().http->send({.url = url}, &AppDelegate::shared(), [uid](const HttpResponse& response) {
        if (response.isOk() && !response.body.isEmpty() && defaults().text(Keys::uid) == uid)
            Tools::saveFileToDocument("/avatar.jpg", response.body);
    });
}

/// The list runs from the largest screen's advert to the smallest's.
void disposeLaunchAd(const QJsonArray& adverts)
{
    // Height 667 gives 3, so a list of four yields index 4 - 3 = 1; a height not in the map gives
    // 4 and yields index 0. With two adverts, 2 - 3 = -1 is raised to 0, since a short list must
    // not lead to a negative index.
    const qsizetype fromEnd = QMap<int, int>{{480, 1}, {568, 2}, {667, 3}}.value(int(screenHeight()), 4);
    const QJsonValue advert = adverts.at(std::max<qsizetype>(adverts.size() - fromEnd, 0));
    const QString url = fromJson<LaunchAdModel>(advert).img.attach.url;
    if (url.isEmpty())
        return defaults().remove(Keys::startLaunchImage);
    const QString address = "http:" + url;
    WebImageLoader::shared().prefetch(address);
    Notifications::post("chenggongle", {{"url", address}});
    defaults().set(Keys::startLaunchImage, address);
}

void disposeUnreadCounts(const QList<IGetRMessageModel>& groups)
{
    for (const IGetRMessageModel& group : groups) {
        if (group.type == "invest")
            unread().setInvestModel(group, true);
        else if (group.type == "discovery")
            unread().setDiscoveryModel(group, true);
        else if (group.type == "account")
            unread().setAccountModel(group, true);
    }
}

} // namespace

AppDelegateRequestManager& AppDelegateRequestManager::shareAppRequestManager()
{
    return env().shared<AppDelegateRequestManager>();
}

void AppDelegateRequestManager::send(const QString& url, const Params& params, bool isPost)
{
    bussineDataService::shareAysnService(url).startHttpRequest(params, url, false, {}, isPost, this);
}

void AppDelegateRequestManager::getAppSourceAndAction(const QString& action)
{
    m_action = action;
    send(Api::AppStats::iGetConfig, {{"ifa", Tools::getIdfa()}});
}

void AppDelegateRequestManager::sendReport(const QJsonValue& config) const
{
    const auto wanted = fromJson<SourceActionModel>(config);
    // Reports only the action that the configuration names: if "register" was asked for and it
    // wants "active", nothing is sent.
    if (!wanted.source.isPresent() || wanted.action != m_action)
        return;
    Params params{{"source", wanted.source},
                  {"action", wanted.action},
                  {"ifa", Tools::getIdfa()},
                  {"mac", Tools::getMacAddress()},
                  {"appid", env().settings.value("store/app_id")}};
    if (defaults().contains(Keys::accountName))
        params["uname"] = defaults().text(Keys::accountName);
    bussineDataService::sharedDataService().startHttpRequest(params, Api::AppStats::iActive, false, {}, true, nullptr);
}

void AppDelegateRequestManager::userDoUpdateVerRequest()
{
    send(Api::MobileVersion::checkUpdate, {{"device", "1"}, {"version", env().device.appVersion}}, false);
}

void AppDelegateRequestManager::deposeVersionUpdate(const QJsonObject& answer)
{
    const QString download = answer["download"].toString();
    // An answer without a version offers nothing, because an empty version number is not greater
    // than any other.
    const bool isDue = isNewerThanApp(answer["version"].toString()) && Text::from(answer["update"]).integer() == 1;
    if (!isDue || download.isEmpty())
        return;
    // A repeated check replaces the open dialog instead of stacking a second one. The QPointer
    // turns null when the dialog is destroyed, so a destroyed one is not touched.
    if (m_update.dialog)
        m_update.dialog->remove();
    m_update.updateUrl = download;
    m_update.dialog = YCCustomAlertView::initWithUpdateAlertView(answer);
    // The delegate is a member, so it lives as long as the manager, and it already holds the
    // address that the button opens.
    m_update.dialog->customAlertDelegate = &m_update;
    m_update.dialog->alertTag = updateDialogTag;
    m_update.dialog->customAlertShow();
}

void AppDelegateRequestManager::UpdateOffer::customAlertSureBtnClickWithAlertTag(qint64)
{
    const QUrl url(updateUrl);
    // The address comes from the service, so other schemes are ignored. QUrl lowers the scheme's
    // letters, so "HTTPS" matches too.
    if (QStringList{"http", "https", "itms", "itms-apps", "itms-appss"}.contains(url.scheme()))
        outside().system->openUrl(url);
}

void AppDelegateRequestManager::sendLoginRequestMessage()
{
    const Keychain::Login& login = env().keychain->login();
    if (login.isComplete())
        send(Api::Auth::login,
             {{"account", login.account}, {"password", PassCipher::encrypt(login.password)}, {"is_hand", "1"}});
}

void AppDelegateRequestManager::disposeLoginBussiness(const LoginModel& model)
{
    const auto setDigit = [](const char* key, bool value) { defaults().set(key, value ? "1" : "0"); };
    defaults().set(Keys::loginOutActive, false);
    // The uid goes in before downloadAvatar starts, whose answer is saved only if its uid matches
    // the stored one.
    defaults().set(Keys::uid, toJson(model.uid));
    // Reads the account from the keychain, which is why that item must be written before this
    // method runs.
    outside().attribution->record("login", env().keychain->login().account);
    if (model.identity_no.isPresent())
        defaults().set(Keys::identityNo, model.identity_no);
    setDigit(Keys::isNew, model.is_newbie);
    setDigit(Keys::userIsKvp, model.user_is_kvp);
    setDigit(Keys::isAuthId, model.is_id_auth);
    setDigit(Keys::isPayCodeSet, model.is_paypwd_mobile_set);
    defaults().set(Keys::isBandBank, model.is_binding_bank);
    downloadAvatar(model.ava.url_s100, model.uid);

    AppDelegate& app = AppDelegate::shared();
    for (const LoginRemindModel& reminder : model.remindList) {
        if (!reminder.start_bid_time_diff.isEmpty() && reminder.start_bid_time_diff != "0")
            app.startoneclock(reminder.obj_id, reminder.start_bid_time_diff.decimal().toDouble());
    }
    if (!model.is_paypwd_mobile_set && model.is_recharged)
        return;
    // Makes the screen that the user sees load its data again.
    post(&app, [] {
        if (ViewController* screen = appWindow()->topViewController())
            screen->viewWillAppear(false);
    });
}

void AppDelegateRequestManager::sendGetADlaunch()
{
    send(Api::Public::monthActivityBanner, {{"platform", "2"}});
}

void AppDelegateRequestManager::uploadNotification()
{
    // A kind without a model is reported with sequence 0.
    const auto mark = [](const char* type, const NumberOfNotificationsManager::Model& model) {
        return QJsonObject{{"type", type}, {"sequence", model ? model->sequence.integer() : 0}};
    };
    QJsonArray uids;
    QJsonObject account = mark("account", unread().accountModel);
    if (const Text uid = defaults().text(Keys::uid); uid.isPresent()) {
        uids << uid;
        account["uid"] = uid;
    }
    // Built only now, because the array copies account and would miss a uid added later. Without a
    // stored uid, uids is sent as an empty array and account without that field.
    const QJsonArray conts{mark("invest", unread().investModel), mark("discovery", unread().discoveryModel), account};
    send(Api::AppStats::iGetRMessage,
         {{"deviceno", Tools::getIdfa()},
          {"uids", QJsonDocument(uids).toJson()},
          {"conts", QJsonDocument(conts).toJson()}});
}

void AppDelegateRequestManager::IshaveSeactionsuccess(QObject* owner, Action success, Action faile)
{
    // Replaced even while a request is under way, so its answer runs the newest caller's actions.
    m_passSuccess = tiedTo(owner, [success] { notify(success); });
    m_passFailure = tiedTo(owner, [faile] { notify(faile); });
    // A second answer would open the page a second time.
    if (!bussineDataService::isUnderWay(Api::Public::isLogin, this))
        bussineDataService::sharedDataService().startHttpRequest({}, Api::Public::isLogin, true, "数据请求中...", false,
                                                                 this);
}

void AppDelegateRequestManager::requestDidFinished(const Answer& answer)
{
    const QString& url = answer.busineCode;
    const QJsonValue& data = answer.backData;
    if (url == Api::AppStats::iGetConfig) {
        sendReport(data);
    } else if (url == Api::MobileVersion::checkUpdate) {
        defaults().setDate("CheckVersionDate", now());
        deposeVersionUpdate(data.toObject());
    } else if (url == Api::Auth::login) {
        // A login's result is stored before the notice goes out, so its listeners find the new
        // values in the defaults. An answer without a uid stores nothing.
        if (const auto model = fromJson<LoginModel>(data); model.uid.isPresent())
            disposeLoginBussiness(model);
        Notifications::post(Notices::gestureLoginSuccess);
    } else if (url == Api::Public::monthActivityBanner && data.isArray()) {
        disposeLaunchAd(data.toArray());
    } else if (url == Api::AppStats::iGetRMessage) {
        disposeUnreadCounts(fromJson<QList<IGetRMessageModel>>(data));
    } else if (url == Api::Public::isLogin) {
        notify(m_passSuccess);
    }
}

void AppDelegateRequestManager::requestFailed(const Answer& answer)
{
    // Without an answer the login flag stays and neither session action runs, so a lost connection
    // does not count as a refusal.
    if (!answer.wasReceived)
        return;
    // Clearing the flag makes isSignedIn() false, so the Account tab asks for a login again.
    if (answer.busineCode == Api::Auth::login)
        defaults().set(Keys::accountLogin, false);
    if (answer.busineCode == Api::Auth::login || answer.busineCode == Api::AppStats::iGetConfig)
        showMessageOf(answer);
    else if (answer.busineCode == Api::Public::isLogin)
        notify(m_passFailure);
}

void AppDelegateRequestManager::netWorkSingalSwing(const Answer& answer)
{
    if (answer.busineCode == Api::Auth::login)
        AlertShowView({}, "网络不佳", nullptr, 0, "确定").show();
}
