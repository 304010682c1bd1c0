#include "register/recovery/SetPwdByQuestionViewController.h"

#include "ui/ButtonStyles.h"

SetPwdByQuestionViewController::SetPwdByQuestionViewController()
    : IdentityCheckVC(Api::Password::checkSQA, "sqa")
{
}

void SetPwdByQuestionViewController::viewDidLoad()
{
    IdentityCheckVC::viewDidLoad();
    view()->setBackgroundColor(Colors::greyF0);
    view()->add<Label>("请回答安全保护问题来验证身份", 14, Colors::grey99)->pin().top(20).fillX(20).height(25);
    auto* caption = view()->add<Label>("安保问题:", 14, Colors::grey66);
    caption->pin().top(60).left(20).size(65, 25);
    m_questionLabel = view()->add<Label>("", 16);
    m_questionLabel->pin().after(caption, 10).right(20).centerYOn(caption);
    m_questionLabel->setNumberOfLines(3);

    FormRow* answer = addEntry("zup_account_sectury1", "答案", "sqa_value", "请输入答案!");
    answer->pin().top(110).height(50);
    answer->field()->setFont(systemFont(14));
    addVerifyButton(answer, 20, Styles::OrangeStyle);

    sendGetLoginQuestionMessage();
}

void SetPwdByQuestionViewController::sendGetLoginQuestionMessage()
{
    send(Api::Password::getUserSqa, {}, "获取安保问题中...");
}

void SetPwdByQuestionViewController::clickVerifyButton()
{
    if (m_question.code_no.isPresent())
        sendCheck({{"sqa_key", m_question.code_no}});
    else
        sendGetLoginQuestionMessage();
}

void SetPwdByQuestionViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode != Api::Password::getUserSqa)
        return IdentityCheckVC::requestDidFinished(answer);
    m_question = fromJson<LoginGetQuestionModel>(answer.backData);
    m_questionLabel->setText(m_question.code_name);
}
