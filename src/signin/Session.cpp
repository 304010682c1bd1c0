/*
 * Keeps the stored traces of a sign-in in step: the keychain item, the user id, the flags in
 * `defaults()` and the cookies. `storePasswordLogin` clears what belonged to an earlier user and
 * then runs `begin`. `logOut` reaches `end` through the service's answer, but `end` can also be
 * called by itself.
 */
#include "signin/Session.h"

#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/NumberOfNotificationsManager.h"
#include "platform/Environment.h"
#include "platform/HttpClient.h"
#include "platform/OutsideServices.h"
#include "signin/lock/LockKeys.h"

#include <QFile>

namespace {

/// It outlives the screen that asked, so that the app never stays signed in to a session that has ended.
struct LogOutListener : HttpCallbacks { };

} // namespace

void Session::begin(const Keychain::Login& login, const QString& uid)
{
    env().keychain->setLogin(login);
    defaults().set(Keys::uid, uid);
    defaults().set(Keys::accountLogin, true);
    // While this flag is on, `GestureLockManager` doesn't show the lock, so signing in has to turn
    // it off.
    defaults().set(Keys::loginOutActive, false);
    defaults().remove(Keys::wrongPatterns);
    NumberOfNotificationsManager::shareNumberOfNotificationsManager().removeAcountPoint();
    AppDelegate::shared().appRequestManager().uploadNotification();
}

void Session::storePasswordLogin(const Keychain::Login& login, const LoginModel& result)
{
    // These may be the previous user's.
    outside().reminders.cancelAll();
    defaults().remove(Keys::identityNo);
    // Has to come before `begin`, which overwrites the stored user id compared here. The same user
    // signing in again keeps their picture.
    if (defaults().text(Keys::uid) != result.uid)
        QFile::remove(env().documentsDir + "/avatar.jpg");

    begin(login, result.uid);
    AppDelegateRequestManager::disposeLoginBussiness(result);
    AppDelegate::shared().bingchannel();
    AppDelegate::shared().isNeedVerification = false;
}

void Session::logOut(QObject* owner, Action done)
{
    // The listener is shared: a second call while a logout is under way sends no new request, but
    // its `done` replaces the first one.
    auto& listener = env().shared<LogOutListener>();
    listener.onFinished = [done = tiedTo(owner, [done] { notify(done); })](const Answer&) {
        end();
        done();
    };
    if (!bussineDataService::isUnderWay(Api::Auth::logout, &listener))
        bussineDataService::sharedDataService().startHttpRequest({}, Api::Auth::logout, false, {}, false, &listener);
}

void Session::end()
{
    // Goes first, so that a late answer can't sign the user in again after the flags below are
    // set.
    bussineDataService::removeCurrentService({Api::Auth::login}); // a silent login under way
    CookieStore& cookies = env().http->cookies();
    for (const QString& origin : {env().settings.baseUrl(), env().settings.webUrl()}) {
        for (const QNetworkCookie& cookie : cookies.cookiesForUrl(QUrl(origin + '/')))
            cookies.deleteCookie(cookie);
    }
    defaults().set(Keys::isNew, "1");
    defaults().set(Keys::userIsKvp, "0");
    defaults().set(Keys::accountLogin, false);
    defaults().set(Keys::loginOutActive, true);
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::outlogin);
}
