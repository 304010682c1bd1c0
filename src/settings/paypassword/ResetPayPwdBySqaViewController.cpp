#include "settings/paypassword/ResetPayPwdBySqaViewController.h"

#include "settings/models/SecurityModels.h"
#include "settings/paypassword/SetPayPasswordViewController.h"

void ResetPayPwdBySqaViewController::viewDidLoad()
{
    SettingsFormVC::viewDidLoad();
    setTitle("重置手机支付密码");
    view()->add<Label>("请回答安全保护问题来验证身份", 14, Colors::grey99)->pin().fillX(20).top(20).height(25);
    auto* caption = view()->add<Label>("安保问题:", 14, Colors::grey66);
    caption->pin().left(20).top(60).width(70);
    questionLable = view()->add<Label>("", 16);
    questionLable->setNumberOfLines(2);
    questionLable->pin().after(caption).right(10).centerYOn(caption);
    m_answer = addRow("zup_account_sectury1", "答案", 45, 100);
    m_answer->field()->setFont(systemFont(15));
    addButton("下一步", {.gap = 25, .margin = 10}, [this] { clickVerifyButton(); });
    requestForQuestion();
}

void ResetPayPwdBySqaViewController::clickVerifyButton()
{
    if (!m_answer->require("请输入答案!"))
        return;
    if (codeNum.isEmpty()) {
        Alert::tell({}, "尚未获取到安保问题，请稍后再试");
        return requestForQuestion();
    }
    submit(Api::PayPassword::checkSQA, {{"sqa_key", codeNum}, {"sqa_value", m_answer->text()}});
}

void ResetPayPwdBySqaViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::PayPassword::getUserSqa) {
        const auto question = fromJson<SecurityQuestion>(answer.backData);
        codeNum = question.code_no;
        questionLable->setText(question.code_name);
        return;
    }
    showMessageOf(answer);
    push(new SetPayPasswordViewController(false, PayPasswordRoute::question));
}
