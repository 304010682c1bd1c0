#pragma once

#include "core/BaseVC.h"
#include "settings/centre/SetAccountTableViewCell.h"

/// The push switch, the skin and the log-out.
class NewUserSetVC : public BaseVC, private AccountPushDelegate {
public:
    void viewDidLoad() override;

private:
    void pushSwitchSetStateWithFlag(bool isOn) override;
    void LoginOutClick();
};
