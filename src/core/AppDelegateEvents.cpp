// The app delegate's handling of pushes, reminders, links and shortcuts.

#include "core/AppDelegate.h"

#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "core/web/SMSWebVC.h"
#include "platform/Files.h"
#include "platform/OutsideServices.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

constexpr auto deviceToken = "AppDeviceToken";
constexpr auto reminderKey = "nfkey";

void reportBinding(const PushService::Binding& binding)
{
    const bool isProduction = QJsonDocument::fromJson(readFile(":/push.json"))["PRODUCTION_MODE"].toBool();
    Params params{{"channel_id", binding.channelId},
                  {"user_id", binding.userId},
                  {"client_type", "2"},
                  {"app_id", binding.appId},
                  {"deploy_status", isProduction ? "1" : "2"}};
    if (defaults().contains(deviceToken))
        params["device_id"] = defaults().text(deviceToken);
    bussineDataService::shareAysnService(Api::Push::saveId)
        .startHttpRequest(params, Api::Push::saveId, false, {}, true, nullptr);
}

/// What follows the name in a part of a link's query; empty when the part lacks it.
QString valueAfter(const QString& name, const QString& part)
{
    return part.section(name, 1);
}

bool isLocked()
{
    return std::ranges::any_of(appWindow()->subviews(),
                               [](const View* view) { return view->level == View::Level::Lock && !view->isHidden(); });
}

} // namespace

bool AppDelegate::waitsForShell(Action event)
{
    if (!tabShell())
        m_waitingEvents << std::move(event);
    return !tabShell();
}

void AppDelegate::registerForPushes()
{
    outside().push->registerChannel(env().settings.value("push/api_key"));
    // No system hands out a device token here, so it is made from the device's identifier.
    const QByteArray token = QCryptographicHash::hash(env().device.vendorId.toUtf8(), QCryptographicHash::Sha256);
    defaults().set(deviceToken, QString(token.toHex()));
    bingchannel();
}

void AppDelegate::bingchannel()
{
    if (defaults().text(Keys::pushSwitchState) == "2")
        return;
    outside().push->bindChannel(this, [this](const PushService::Binding& binding) {
        outside().push->setTag("ZUP_TAG");
        m_channelId = binding.channelId;
        if (!binding.channelId.isEmpty() && !binding.userId.isEmpty())
            reportBinding(binding);
    });
}

void AppDelegate::unbingchannel()
{
    outside().push->unbindChannel(this, [] {});
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& payload)
{
    defaults().set("push_tag", true);
    if (waitsForShell([this, payload] { handlePushMessage(payload); }))
        return;
    tabShell()->discoverHomeVC->setTitle("更多");
    tabShell()->setItem(HomeTabBarController::Discover, "更多", "more");

    const QJsonValue alert = payload["aps"]["alert"];
    const QJsonValue text = alert.isObject() ? alert["body"] : alert;
    if (!text.isString())
        return;
    if (appWindow()->isInBackground())
        return handlePushMessage(payload);
    if (payload["key"]["notice_type"] == "activity")
        defaults().set(Keys::pushActivityTag, "1");
    Alert::tell(Text::from(payload["key"]["title"]), text.toString());
}

void AppDelegate::handlePushMessage(const QJsonObject& payload)
{
    const QJsonValue key = payload["key"];
    const QString type = key["notice_type"].toString();
    if (type == "new_bid") {
        tabShell()->setSelectedIndex(HomeTabBarController::Projects);
    } else if (type == "activity") {
        defaults().set(Keys::pushActivityTag, "1");
    } else if (ViewController* article = type == "notice" ? routes().article(key["id"].toString(), true) : nullptr) {
        article->setTitle("公告详情");
        // Not from the current screen, which may be the lock.
        tabShell()->presentInStack(article, false);
    }
}

void AppDelegate::startoneclock(const QString& projectId, double seconds)
{
    constexpr double century = 100 * 365 * 86400.0;
    deletoneclock(projectId);
    outside().reminders.schedule(
        {.fireDate = seconds >= 0 ? now().addMSecs(qRound64(std::min(seconds, century) * 1000)) : QDateTime(),
         .body = "您预约的项目即将开标",
         .userInfo = {{reminderKey, Text(projectId).integer()}}});
}

void AppDelegate::deletoneclock(const QString& projectId)
{
    outside().reminders.cancelIf([id = Text(projectId).integer()](const ReminderService::Reminder& reminder) {
        return reminder.userInfo[reminderKey].toInteger() == id;
    });
}

bool AppDelegate::openURL(const QString& link)
{
    if (QUrl(link.section('?', 0, 0)).host() != "zup.app")
        return false;
    if (waitsForShell([this, link] { openURL(link); }))
        return true;

    // Split by hand: the site's addresses hold a "#", at which a parser would end the query.
    const QStringList parts = link.section('?', 1).split('&');
    const QString address = valueAfter("weburl=", parts[0]);
    if (const QUrl url(address);
        !url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return true;
    const QString title = QUrl::fromPercentEncoding(valueAfter("title=", parts.value(1)).toUtf8());
    auto* page = new SMSWebVC(title.isEmpty() ? "Corvenna" : title, address);
    if (NavigationController* stack = appWindow()->topViewController()->navigationController())
        stack->pushViewController(page, false);
    else
        tabShell()->stackAt(HomeTabBarController::Home)->pushViewController(page);
    return true;
}

bool AppDelegate::performActionForShortcutItem(const QString& type)
{
    if (type != "invest" && type != "acount" && type != "discover")
        return false;
    if (waitsForShell([this, type] { performActionForShortcutItem(type); }))
        return true;
    m_wantsAccountTab = false;
    if (type == "acount")
        openAccountTab();
    else
        tabShell()->setSelectedIndex(type == "invest" ? HomeTabBarController::Home : HomeTabBarController::Discover);
    return true;
}

void AppDelegate::openAccountTab()
{
    if (isSignedIn())
        tabShell()->setSelectedIndex(HomeTabBarController::Account);
    else if (isLocked() || m_lockAwaitsKeychain)
        m_wantsAccountTab = true;
    else
        presentLogin(tabShell(), false);
}
