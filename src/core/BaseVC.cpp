/*
 * Sets up the common look and back button, reports each appearing screen to the app delegate, and
 * leads to the login.
 */
#include "core/BaseVC.h"

#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "core/LoginGate.h"

void BaseVC::viewDidLoad()
{
    view()->setBackgroundColor(Colors::background);
    navigationBar()->setBackgroundColor(Colors::bar);
    navigationBar()->setLeftButton("zup_back", "返回", [this] { backClicked(); })->pin().size(9, 15);
}

void BaseVC::viewWillAppear(bool)
{
    AppDelegate::shared().setCurrentController(this);
}

void BaseVC::backClicked()
{
    pop();
}

void BaseVC::showLoginVC(const QString& flow)
{
    // Set first, so the slot is right once the login opens.
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(flow);
    presentLogin(this);
}
