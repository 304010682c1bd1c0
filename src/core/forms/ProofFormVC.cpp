/*
 * Collects the proofs of identity that a derived form asks for, and sends them together to the
 * check URL. Each entry ties a row to its request key, so the verify button can walk the list
 * without knowing the form. A form with a security question also loads that question, whose id
 * must arrive before anything is sent.
 */
#include "core/forms/ProofFormVC.h"

#include "core/models/LoginGetQuestionModel.h"

ProofFormVC::ProofFormVC(const QString& checkUrl, const QString& HUDText)
    : m_checkUrl(checkUrl)
    , m_HUDText(HUDText)
{
}

FormRow* ProofFormVC::addEntry(const Picture& icon, const QString& placeholder, const QString& key,
                               const QString& whenEmpty)
{
    m_entries << Entry{addRow(icon, placeholder), key, whenEmpty};
    return m_entries.last().row;
}

void ProofFormVC::addNameEntries()
{
    addEntry("zup_account_namecheck", "姓名", "real_name", "请输入姓名!");
    FormRow* number =
        addEntry("tyj_account_setting_loginpasswordcard", "二代身份证号码", "person_id", "请输入身份证号码!");
    number->field()->setKeyboard(TextField::Keyboard::Ascii);
}

void ProofFormVC::addQuestionEntry(Action loadQuestion)
{
    view()->add<Label>("请回答安全保护问题来验证身份", 14, Colors::grey99)->pin().top(20).fillX(20).height(25);
    auto* caption = view()->add<Label>("安保问题:", 14, Colors::grey66);
    caption->pin().top(60).left(20).size(70, 25);
    questionLable = view()->add<Label>("", 16);
    questionLable->pin().after(caption).right(10).centerYOn(caption);
    questionLable->setNumberOfLines(3);

    FormRow* answer = addEntry("zup_account_sectury1", "答案", "sqa_value", "请输入答案!");
    // Replaces the place that stacking gave the row, which would overlap the question's labels
    // above. Rows added later still follow this one.
    answer->pin().top(110);
    answer->field()->setFont(systemFont(15));

    // Stored before it is run, because its presence also marks the form as one with a question.
    // The label must exist by now, as the answer writes into it.
    m_loadQuestion = std::move(loadQuestion);
    m_loadQuestion();
}

void ProofFormVC::addVerifyButton(const ButtonLook& look)
{
    addButton("下一步", look, [this] { clickVerifyButton(); });
}

void ProofFormVC::clickVerifyButton()
{
    Params params;
    if (m_loadQuestion) {
        // Without the question's id the answer cannot be matched, so the question is requested
        // again and nothing is submitted.
        if (codeNum.isEmpty()) {
            Alert::tell({}, "尚未获取到安保问题，请稍后再试");
            return m_loadQuestion();
        }
        params["sqa_key"] = codeNum;
    }
    for (const Entry& entry : m_entries) {
        // Stops at the first empty row, in the order they were added, so the user gets one prompt
        // at a time.
        if (!entry.row->require(entry.whenEmpty))
            return;
        params[entry.key] = entry.row->text();
    }
    submit(m_checkUrl, params, m_HUDText);
}

void ProofFormVC::requestDidFinished(const Answer& answer)
{
    // Whatever is not the check's answer is read as the question. A derived form that sends other
    // requests must take their answers itself before calling this.
    if (answer.busineCode == m_checkUrl)
        return checkPassed(answer);
    const auto question = fromJson<LoginGetQuestionModel>(answer.backData);
    codeNum = question.code_no;
    questionLable->setText(question.code_name);
}
