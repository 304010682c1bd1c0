#pragma once

#include "platform/ViewController.h"

#include <QJsonObject>

class AppDelegateRequestManager;
class AppLock;
class HomeTabBarController;
class LaunchAdvManager;

/// Starts the app, keeps what lasts for the whole run, and takes what reaches the app from outside its screens.
class AppDelegate : public QObject {
public:
    static AppDelegate& shared();
    AppDelegate();
    ~AppDelegate() override;

    /// Holds the launch picture for two seconds, then starts up.
    void didFinishLaunching();
    /// Brings up the shell, and over it a guide, the advert or the lock.
    void startUp();

    /// Null until the shell is up.
    HomeTabBarController* tabShell() const;
    /// The last screen that was about to appear; the one on top once that screen is gone.
    ViewController* currentController() const;
    void setCurrentController(ViewController* screen) { m_currentController = screen; }
    AppDelegateRequestManager& appRequestManager() const { return *m_appRequestManager; }

    // How a guide or the advert hands over.
    void showGestureLock();
    void showRegisterView();

    /// Schedules the reminder of a project's opening, in place of an earlier one.
    void startoneclock(const QString& projectId, double seconds);
    void deletoneclock(const QString& projectId);

    /// Binds the push channel and reports it to the service, unless the user has switched pushes off.
    void bingchannel();
    void unbingchannel();
    /// Empty until the channel has been bound.
    QString channelId() const { return m_channelId; }

    // Events from outside. One that comes before the shell is up waits for it.
    /// Shows the push's text while the app is in front; otherwise the user has opened it, and it is routed.
    void didReceiveRemoteNotification(const QJsonObject& payload);
    /// False for a link that is not the app's.
    bool openURL(const QString& link);
    /// False for an unknown type.
    bool performActionForShortcutItem(const QString& type);

    /// The login forms must show the captcha row.
    bool isNeedVerification = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void resetRunState(bool isFirstRun);
    void startOutsideServices();
    void showFirstLayer(const QString& guideVersion);
    void showGestureUnlockSet(const QJsonObject& userInfo);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    void registerForPushes();
    void handlePushMessage(const QJsonObject& payload);
    void openAccountTab();
    /// False when the shell is up, so that the event need not wait.
    bool waitsForShell(Action event);

    QPointer<ViewController> m_currentController;
    std::unique_ptr<AppLock> m_lockManager;
    std::unique_ptr<LaunchAdvManager> m_launchAdvManager;
    std::unique_ptr<AppDelegateRequestManager> m_appRequestManager;
    Timer m_uploadIconTimer;
    QString m_channelId;
    QList<Action> m_waitingEvents;
    bool m_isReadingKeychain = false;
    bool m_lockAwaitsKeychain = false;
    /// The account shortcut came while the lock could still restore the login.
    bool m_wantsAccountTab = false;
};
