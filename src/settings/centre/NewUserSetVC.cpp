/*
 * Shows the switch for push messages and the log-out row. A change of the switch is stored in the
 * defaults and then passed on to AppDelegate.
 */
#include "settings/centre/NewUserSetVC.h"

#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "settings/centre/SetAccountViewController.h"
#include "signin/Session.h"

namespace {

constexpr auto pushesOn = "1";
constexpr auto pushesOff = "2";

} // namespace

void NewUserSetVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("设置");
    auto* pushes = view()->add<SetAccountTableViewCellThirdStyle>("消息推送");
    pushes->pin().fillX().top(10).height(50);
    // Only a stored "2" shows the switch as off, so it is on while nothing has been stored. The
    // delegate is set afterwards, so restoring the state can't be taken for a change by the user.
    pushes->mySwitch->setOn(defaults().text(Keys::pushSwitchState) != pushesOff);
    pushes->pushDelegate = static_cast<AccountPushDelegate*>(this);

    auto* logOut = view()->add<SetAccountTableViewCellFourStyle>("退出");
    logOut->pin().fillX().below(pushes, 15).height(50);
    logOut->onTap = [this] { LoginOutClick(); };
}

void NewUserSetVC::pushSwitchSetStateWithFlag(bool isOn)
{
    defaults().set(Keys::pushSwitchState, isOn ? pushesOn : pushesOff);
    if (isOn)
        AppDelegate::shared().bingchannel();
    else
        AppDelegate::shared().unbingchannel();
}

// Without a centre beneath it, this screen logs out by itself and pops when the session calls
// back.
void NewUserSetVC::LoginOutClick()
{
    // The centre closes even if the user has gone back to it before the answer.
    if (auto* centre = SetAccountViewController::beneath(this))
        centre->logoutClick();
    else
        Session::logOut(this, [this] { pop(); });
}
