/*
 * Shows the safety measures over the whole screen, passing row taps to the listener and handling
 * the buy bar itself.
 */
#include "account/history/SafeensureViewController.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"

void SafeensureViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("安全保障");
    auto* measures = view()->add<SafeensureView>(view()->bounds());
    measures->pin().fill();
    measures->safeDelegate = m_listener;
    // Buying happens among the projects.
    measures->onBuy = [this] {
        AppDelegate::shared().tabShell()->setSelectedIndex(HomeTabBarController::Projects);
        // Empties this stack as well, so the screen isn't left open behind the projects tab.
        popToRoot(false);
    };
}
