/*
 * Gives the recovery screens a common title and background, which a subclass may replace
 * afterwards.
 */
#include "register/recovery/RecoveryBaseVC.h"

void RecoveryBaseVC::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle("忘记密码");
    view()->setBackgroundColor(Colors::grey(243));
}
