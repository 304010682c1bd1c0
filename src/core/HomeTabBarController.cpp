/*
 * Builds the four tabs and keeps signed-out users off the account tab. A refused tap leads to the
 * login screen, while a change to a tab other than Home hides the window's progress overlay and
 * sets a flag in the defaults.
 */
#include "core/HomeTabBarController.h"

#include "Tools/Colors.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "platform/Views.h"

void HomeTabBarController::viewDidLoad()
{
    TabBarController::viewDidLoad();
    const auto add = [this](const Route<>& route, const TabBarItem& item) {
        ViewController* root = route();
        addTab(root, item, Colors::orange);
        return root;
    };
    // The order must follow the Tab enum, whose values are compared with tab indexes.
    financingVC = add(routes().homeTab, {"投资", "zup_tab_lc", "zup_tab_lc_c", 5});
    add(routes().projectListTab, {"项目", "zup_tab_invest", "zup_tab_invest_s", 5});
    wealthCtr = add(routes().accountTab, {"账户", "zup_tab_zh", "zup_tab_zh_c", 4.5});
    discoverHomeVC =
        add(routes().discoverTab, {"发现", "zup_tab_fx", Picture("zup_tab_fx_c").tinted(Colors::orange), 5});
    setSelectedIndex(Home);
}

bool HomeTabBarController::shouldSelect(int index)
{
    if (index != Account || isSignedIn())
        return true;
    presentLogin(this, false);
    return false;
}

void HomeTabBarController::didSelect(int)
{
    if (selectedIndex() == Home)
        return;
    ProgressOverlay::hideFrom(appWindow());
    defaults().set(Keys::appSwitchBar, true);
}
