/*
 * Takes the first entry of a new pay password and pushes the confirming screen with it, passing
 * `tagStr` along unused. Nothing is sent from here.
 */
#include "settings/paypassword/SetPayPasswordViewController.h"

#include "settings/paypassword/SetPayPasswordAgainViewController.h"

SetPayPasswordViewController::SetPayPasswordViewController(bool isFirstSet, const QString& tagStr)
    : isFirstSet(isFirstSet)
    , tagStr(tagStr)
{
}

void SetPayPasswordViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("设置手机支付密码");
    view()->setBackgroundColor(Qt::white);
    if (isFirstSet)
        navigationBar()->setLeftView(nullptr);
    paypwdView = view()->add<SetPayPasswordView>(SetPayPasswordView::FirstEntry);
    paypwdView->pin().fill();
    paypwdView->payPwdDelegate = this;
}

void SetPayPasswordViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Runs at each appearance, so a user who comes back from the confirming screen finds empty
    // boxes and an open pad.
    paypwdView->clear();
    paypwdView->makeTextFieldBecomeActive();
}

void SetPayPasswordViewController::summitWithType(int, const QString& pwdStr)
{
    push(new SetPayPasswordAgainViewController(pwdStr, tagStr));
}
