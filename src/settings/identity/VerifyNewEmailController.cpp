#include "settings/identity/VerifyNewEmailController.h"

#include "settings/centre/SetAccountViewController.h"

VerifyNewEmailController::VerifyNewEmailController(const QString& title, const QString& source)
    : m_isChange(source == changeSource)
{
    setTitle(title);
}

void VerifyNewEmailController::viewDidLoad()
{
    FormVC::viewDidLoad();
    FormRow* address = addRow("zup_account_setting_email", "请输入电子邮箱", 50);
    address->field()->onBeginEditing = [address] { address->field()->setText({}); };
    addButton("提交", {.fontSize = 16, .style = Styles::OrangeStyle}, [=, this] {
        if (!address->require("请输入电子邮箱!"))
            return;
        if (m_isChange)
            submit(Api::User::editemail2, {{"email", address->text()}});
        else
            submit(Api::Auth::authMail, {{"mail", address->text()}});
    });
}

void VerifyNewEmailController::requestDidFinished(const Answer& answer)
{
    showMessageOf(answer);
    if (auto* centre = m_isChange ? SetAccountViewController::beneath(this) : nullptr)
        navigationController()->popToViewController(centre);
    else
        pop();
}
