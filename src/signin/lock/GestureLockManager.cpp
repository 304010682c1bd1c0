/*
 * Decides whether the lock goes up and acts on how it ended. `showGestureLock` locks, offers a
 * pattern or lets the version check go ahead. When a lock ends, `lockEnded` starts a silent login
 * after an unlock; otherwise it signs the user out and brings up the sign-in screen. The lock is
 * taken down last, so it covers the screens beneath while they change.
 */
#include "signin/lock/GestureLockManager.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/LoginGate.h"
#include "platform/Notifications.h"
#include "signin/Session.h"
#include "signin/lock/LockKeys.h"

namespace {

QString storedUser()
{
    return defaults().text(Keys::uid);
}

/// Closes every screen and dialog that the user had open, down to the home tab.
void returnToHomeTab()
{
    HomeTabBarController* shell = AppDelegate::shared().tabShell();
    shell->dismiss(false);
    shell->setSelectedIndex(HomeTabBarController::Home);
    for (int tab = HomeTabBarController::Home; tab <= HomeTabBarController::Discover; ++tab)
        shell->stackAt(tab)->topViewController()->popToRoot(false);
    // Views at lock level are spared, because the lock that led here is still up and `lockEnded`
    // removes it itself.
    for (View* view : appWindow()->subviews()) {
        if (view->isModal && !view->isHidden() && view->level < View::Level::Lock)
            view->remove();
    }
}

void signOutToLogin()
{
    // The request takes the session's cookie with it; whatever becomes of it, this device forgets the session.
    if (isSignedIn())
        bussineDataService::sharedDataService().startHttpRequest({}, Api::Auth::logout, false, {}, false, nullptr);
    Session::end();
    // Comes before the sign-in screen is presented, since it dismisses what the tab shell has
    // presented.
    returnToHomeTab();
    presentLogin(AppDelegate::shared().tabShell(), false);
}

} // namespace

// Locking needs a pattern, a complete login for the silent sign-in that follows, and a user who
// hasn't logged out. If one is lacking, the version check runs now; behind a lock it waits until
// `lockEnded` sees an unlock.
void GestureLockManager::showGestureLock(bool unlocks)
{
    if (!unlocks)
        offerPattern();
    else if (Patterns::has(storedUser()) && env().keychain->login().isComplete()
             && !defaults().flag(Keys::loginOutActive))
        lock();
    else
        Notifications::post(Notices::checkVersionUpdate);
}

void GestureLockManager::showGestureLockSetVC()
{
    AppDelegate::shared().currentController()->present(new GestureSetViewController(this));
}

void GestureLockManager::gestureSetSuccess(bool succeeded, const QString& lockText)
{
    if (!succeeded)
        return;
    Patterns::store(storedUser(), lockText);
    ProgressOverlay::flashOn(appWindow(), "手势密码设置成功");
}

void GestureLockManager::lock()
{
    // A call while the lock is up changes nothing, so locks never stack.
    if (m_lock)
        return;
    m_lock = new GestureUnlockController;
    m_lock->onEnded = tiedTo(this, [this](GestureUnlockController::Outcome outcome) { lockEnded(outcome); });
    appWindow()->addScreen(m_lock, View::Level::Lock);
}

void GestureLockManager::offerPattern()
{
    if (storedUser().isEmpty() || Patterns::has(storedUser()) || declinedPattern.isOn())
        return;
    Alert::ask(this, {}, "设置手势密码", {"下次再说", "立即设置"},
               [this](int button) { button == 1 ? showGestureLockSetVC() : declinedPattern.set(true); });
}

void GestureLockManager::lockEnded(GestureUnlockController::Outcome outcome)
{
    using enum GestureUnlockController::Outcome;
    if (outcome == Unlocked) {
        // Held in a member so that the object outlives this call; the next unlock replaces it.
        m_silentLogin = std::make_unique<AppDelegateRequestManager>();
        m_silentLogin->sendLoginRequestMessage();
        Notifications::post(Notices::checkVersionUpdate);
    } else {
        signOutToLogin();
    }
    if (outcome == TooManyTries) {
        // It is forgotten or under attack; the next login offers to set another.
        Patterns::remove(storedUser());
        declinedPattern.set(false);
        Alert::tell({}, "手势密码已连续输错5次，请使用登录密码重新登录");
    }
    // The exchange empties `m_lock`, so that a later `lock` can put up a new screen.
    appWindow()->removeScreen(std::exchange(m_lock, nullptr));
}
