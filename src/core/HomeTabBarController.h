#pragma once

#include "platform/TabBarController.h"

/// The four-tab shell, the window's root for the whole run.
class HomeTabBarController : public TabBarController {
public:
    enum Tab { Home, Projects, Account, Discover };

    void viewDidLoad() override;

    ViewController* financingVC = nullptr;
    ViewController* wealthCtr = nullptr;
    ViewController* discoverHomeVC = nullptr;

protected:
    bool shouldSelect(int index) override;
    void didSelect(int index) override;
};
