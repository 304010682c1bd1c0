#include "settings/identity/VerifyMobileController.h"

namespace {

struct StepForm {
    const char* placeholder;
    const char* button;
    const char* codePath;
    const char* submitPath;
};

StepForm formOf(VerifyMobileController::Step step)
{
    const StepForm forms[] = {
        {"手机号码", "提交", Api::User::sendMobileAuthCode, Api::User::mobileAuth},
        {"当前手机号码", "下一步", Api::User::sendCheckOldMobileCode, Api::User::editMobile1},
        {"新的手机号码", "提交", Api::User::sendEditMobileCode, Api::User::editMobile2},
    };
    return forms[int(step)];
}

} // namespace

VerifyMobileController::VerifyMobileController(Step step)
    : m_step(step)
{
}

void VerifyMobileController::viewDidLoad()
{
    SmsCodeFormVC::viewDidLoad();
    setTitle("手机认证");
    const StepForm form = formOf(m_step);
    FormRow* phone = addRow("zup_account_attestation_mobile", form.placeholder, 50, 17);
    phone->field()->setKeyboard(TextField::Keyboard::Digits);
    addCodeRow(17, "%1秒重新发送", Colors::green, [=, this] {
        if (phone->require("手机号码不能为空"))
            ask(form.codePath, {{"mobile", phone->text()}});
    });
    addButton(form.button, {.gap = 17, .height = 50, .fontSize = 16}, [=, this] {
        if (phone->require("请输入手机号码!") && m_code->require("请输入动态码!"))
            submit(form.submitPath, {{"mobile", phone->text()}, {"code", m_code->text()}});
    });
    popOnRightSwipe();
}

void VerifyMobileController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == formOf(m_step).codePath)
        return codeWasSent(answer);
    if (m_step == Step::OldNumber)
        return push(new VerifyMobileController(Step::NewNumber));
    m_step == Step::Bind ? pop() : popToRoot();
    showMessageOf(answer);
}

void VerifyMobileController::requestFailed(const Answer& answer)
{
    if (answer.wasReceived)
        getCodeButton->endCountdown();
    showMessageOf(answer);
}
