/*
 * Runs one form through up to two steps, with `biaoshi` as the state. At "1" the commit goes to
 * set_sqa_check; success sets `biaoshi` to "0" and startStep rewords the same form, whose next
 * commit goes to set_sqa and ends the screen. The question itself comes from the pushed list
 * through getSelectSQDataWithDic.
 */
#include "settings/security/SafequestionViewController.h"

SafequestionViewController::SafequestionViewController(const Text& biaoshi)
    : biaoshi(biaoshi)
{
}

void SafequestionViewController::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle(biaoshi.integer() == 0 ? "安全保护问题" : "修改安全保护问题");
    m_question = addRow("zup_account_sectury", {});
    m_question->field()->setKeyboard(TextField::Keyboard::None);
    // The field takes neither keyboard nor touches, so a tap falls to the row, which opens the
    // list.
    m_question->field()->touches = View::Touches::None;
    m_question->addTrailing<ImageView>(38, "rightboult.png", ContentMode::Center);
    m_question->onTap = [this] {
        appWindow()->endEditing();
        push(new SafeQuestionListViewController(this));
    };
    m_answer = addRow("zup_account_sectury1", "问题答案");
    commitBtn = addButton({}, {.gap = 17}, [this] { requestCommit(); });
    // Needs the question row, the answer row and commitBtn, so it follows their creation.
    startStep();
    popOnRightSwipe();
}

void SafequestionViewController::startStep()
{
    const bool isSetting = biaoshi.integer() == 0;
    // An empty question clears both question_no and the visible text, so the old question cannot
    // be sent as the new one.
    getSelectSQDataWithDic({});
    m_answer->field()->setText({});
    m_question->field()->setPlaceholder(isSetting ? "选择问题" : "选择原安全保护问题");
    m_question->setAccessibleName(m_question->field()->placeholder());
    commitBtn->setTitle(isSetting ? "保存" : "下一步");
}

void SafequestionViewController::getSelectSQDataWithDic(const SecurityQuestion& question)
{
    question_no = question.code_no;
    m_question->field()->setText(question.code_name);
}

void SafequestionViewController::requestCommit()
{
    if (question_no.isEmpty())
        Alert::tell({}, "请选择问题");
    else if (m_answer->require("请输入问题答案"))
        ask(biaoshi.integer() == 1 ? Api::User::set_sqa_check : Api::User::set_sqa,
            {{"sqa_key", question_no}, {"sqa_value", m_answer->text()}});
}

void SafequestionViewController::requestDidFinished(const Answer& answer)
{
    showMessageOf(answer);
    if (answer.busineCode == Api::User::set_sqa) {
        // No overlay covers this request, so the question list may have been opened meanwhile.
        if (NavigationController* stack = navigationController())
            stack->popToViewController(this, false);
        // pop() removes the top screen, which is this one again once the list above it is gone.
        return pop();
    }
    // What remains is a successful check of the old answer, so the form now asks for the new
    // question.
    biaoshi = "0";
    startStep();
}
