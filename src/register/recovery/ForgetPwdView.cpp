/*
 * Stacks a number row, a captcha row and a button, each placed below the one before. The button
 * pushes the next screen without reading the rows or sending a request.
 */
#include "register/recovery/ForgetPwdView.h"

#include "register/FormParts.h"
#include "register/recovery/ForgetPwdViewController.h"

void ForgetPwdView::viewDidLoad()
{
    RecoveryBaseVC::viewDidLoad();
    navigationBar()->setLeftButton("zup_nav_return", "返回", [this] { backClicked(); });

    FormRow* mobile = FormRow::addTo(view(), "zupIphone", "请输入手机号", 15);
    mobile->pin().top(10).height(40);
    mobile->field()->setKeyboard(TextField::Keyboard::Ascii);
    mobile->field()->setTextColor(Colors::grey(139));

    FormRow* imageCode = FormRow::addTo(view(), "zupVer", "请输入验证码", 15);
    imageCode->pin().below(mobile, 20).height(40);
    FormParts::addCaptcha(imageCode);

    Button* next = FormParts::addMainButton(view(), "下一步", 10, [this] { push(new ForgetPwdViewController); });
    next->pin().below(imageCode, 20).height(44);
}

void ForgetPwdView::requestDidFinished(const Answer& answer)
{
    // An answer with any other business code passes without a message.
    if (answer.busineCode == Api::Password::getMobileCode)
        showMessageOf(answer);
}
