#include "core/AppDelegate.h"

#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "platform/Environment.h"
#include "platform/Window.h"

AppDelegate& AppDelegate::shared()
{
    return env().shared<AppDelegate>();
}

void AppDelegate::didFinishLaunching()
{
    defaults().set(Keys::accountLogin, false);
    appWindow()->setRootViewController(new HomeTabBarController);
    appWindow()->show();
}

HomeTabBarController* AppDelegate::tabShell() const
{
    return dynamic_cast<HomeTabBarController*>(appWindow()->rootViewController());
}

ViewController* AppDelegate::currentController() const
{
    return m_currentController ? m_currentController.data() : appWindow()->topViewController();
}
