#pragma once

#include "core/forms/FormVC.h"

/// A step of the road that resets a forgotten login password. Only the first names the account; the service ties the
/// others to it by the session.
class RecoveryBaseVC : public FormVC {
public:
    void viewDidLoad() override;
};
