/*
 * Compares the second entry with the first, `paycode`, and sends both to the service only when
 * they agree. The view reports its digits through summitWithType, a match goes on to
 * requestCommit, and the answer arrives in requestDidFinished, which closes the flow. `tagStr`
 * plays no part in the comparison; it tells the service which check led here.
 */
#include "settings/paypassword/SetPayPasswordAgainViewController.h"

#include "core/Keys.h"
#include "core/network/PassCipher.h"
#include "platform/Notifications.h"
#include "settings/paypassword/SetPayPasswordViewController.h"

SetPayPasswordAgainViewController::SetPayPasswordAgainViewController(const QString& paycode, const QString& tagStr)
    : paycode(paycode)
    , tagStr(tagStr)
{
}

void SetPayPasswordAgainViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("确认手机支付密码");
    view()->setBackgroundColor(Qt::white);
    paypwdView = view()->add<SetPayPasswordView>(SetPayPasswordView::Confirmation);
    paypwdView->pin().fill();
    paypwdView->payPwdDelegate = this;
}

void SetPayPasswordAgainViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    paypwdView->makeTextFieldBecomeActive();
}

void SetPayPasswordAgainViewController::summitWithType(int, const QString& pwdStr)
{
    if (pwdStr == paycode)
        requestCommit(pwdStr);
    else
        Alert::tell({}, "两次手机支付密码不同!");
}

void SetPayPasswordAgainViewController::requestCommit(const QString& confirmPayPwdStr)
{
    // A tag without an entry, the empty one included, is sent as "first", while
    // PayPasswordRoute::question is sent as "sqa".
    const QMap<QString, QString> setTypes{{PayPasswordRoute::identity, "identity"},
                                          {PayPasswordRoute::bank, "bank"},
                                          {PayPasswordRoute::question, "sqa"}};
    const Params params{{"set_type", setTypes.value(tagStr, "first")},
                        {"password", PassCipher::encrypt(paycode)},
                        {"password_repeat", PassCipher::encrypt(confirmPayPwdStr)}};
    bussineDataService::sharedDataService().startHttpRequest(params, Api::PayPassword::setPassword, true, "正在请求...",
                                                             true, this);
}

void SetPayPasswordAgainViewController::requestDidFinished(const Answer& answer)
{
    Notifications::post("gogoView");
    // The local flag waits for the answer, because nothing is known to be stored while the request
    // is still running.
    defaults().set(Keys::isPayCodeSet, "1");
    showMessageOf(answer);
    dismiss();
}
