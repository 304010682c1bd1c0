#pragma once

#include "platform/ViewController.h"

class HomeTabBarController;

/// Starts the app and keeps what lasts for the whole run.
class AppDelegate : public QObject {
public:
    static AppDelegate& shared();

    void didFinishLaunching();

    /// Null until the shell is up.
    HomeTabBarController* tabShell() const;
    /// The last screen that was about to appear; the one on top once that screen is gone.
    ViewController* currentController() const;
    void setCurrentController(ViewController* screen) { m_currentController = screen; }

    /// The login forms must show the captcha row.
    bool isNeedVerification = false;

private:
    QPointer<ViewController> m_currentController;
};
