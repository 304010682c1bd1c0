/*
 * Builds a proof form from the shared name entries, to be judged by checkIdentity.
 */
#include "register/recovery/SetPwdByNameViewController.h"

SetPwdByNameViewController::SetPwdByNameViewController()
    : IdentityCheckVC(Api::Password::checkIdentity, "identity")
{
}

void SetPwdByNameViewController::viewDidLoad()
{
    IdentityCheckVC::viewDidLoad();
    addNameEntries();
    addVerifyButton({.margin = 20});
}
