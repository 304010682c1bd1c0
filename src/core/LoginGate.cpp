/*
 * Answers whether the user is signed in from a flag in the defaults, and presents at most one
 * login screen at a time.
 */
#include "core/LoginGate.h"

#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "platform/Environment.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"

namespace {

struct PresentedLogin {
    QPointer<NavigationController> stack;
};

} // namespace

bool isSignedIn()
{
    return defaults().flag(Keys::accountLogin);
}

void presentLogin(ViewController* from, bool animated)
{
    QPointer<NavigationController>& stack = env().shared<PresentedLogin>().stack;
    // A dismissed stack that still exists has no presenter, so it does not block a new login.
    if (stack && stack->presentingViewController())
        return;
    from = from ? from : AppDelegate::shared().currentController();
    if (ViewController* login = from ? routes().login() : nullptr) {
        stack = new NavigationController(login);
        from->present(stack, animated);
    }
}
