/*
 * Builds the feedback form and keeps its message within a length limit. The constructor lays out
 * the mobile box, the message box, the counter and the submit button from top to bottom. Every
 * edit of the message runs through textViewDidChange(), which either stores the text in
 * textContent or puts the stored text back. The counter, the placeholder and the submitted message
 * are all derived from textContent, not from the text view.
 */
#include "settings/more/AdviceFeedbackView.h"

#include "Tools/Colors.h"
#include "platform/TextView.h"
#include "platform/Views.h"
#include "ui/ButtonStyles.h"

namespace {

// QString::size() counts UTF-16 units, so a character outside the basic plane, such as many emoji,
// uses up two of the 200.
constexpr qsizetype maxLength = 200;

} // namespace

AdviceFeedbackView::AdviceFeedbackView()
{
    onTap = [] { appWindow()->endEditing(); };
    fillMobileBox(addBox(18, 35));
    fillMessageBox(addBox(60, 225));
    m_counter = add<Label>("", 12, Colors::grey(69));
    m_counter->pin().fillX(5).top(295).height(20);
    // Needs m_counter, so it follows the label's creation; with no message yet it shows 200.
    changeLabelDes();

    auto* submit = add<Button>("提交");
    Styles::defaultStyle(submit);
    submit->pin().fillX(13).below(m_counter, 15).height(45);
    submit->onTap = [this] {
        appWindow()->endEditing();
        if (delegate)
            delegate->postBtnClick(mobileTextField->text(), textContent);
    };
}

View* AdviceFeedbackView::addBox(qreal top, qreal height)
{
    View* box = add(Qt::white);
    box->setCornerRadius(5);
    box->setBorder(1, Colors::line);
    box->pin().fillX(5).top(top).height(height);
    return box;
}

void AdviceFeedbackView::fillMobileBox(View* box)
{
    auto* icon = box->add<ImageView>("mobile_icon");
    icon->pin().left(15).centerY();
    auto* caption = box->add<Label>("手机号码", 15, Colors::grey(143));
    caption->pin().after(icon, 10).width(75).fillY();
    mobileTextField = box->add<TextField>("", 16);
    mobileTextField->setAccessibleName(caption->text());
    mobileTextField->setClearButton(true);
    mobileTextField->pin().after(caption).right(5).fillY();
}

void AdviceFeedbackView::fillMessageBox(View* box)
{
    m_contentTextView = box->add<TextView>("", 15);
    m_contentTextView->setAccessibleName("留言");
    m_contentTextView->pin().fillX(11).top(5).bottom(10);
    m_placeholder = box->add<Label>("告诉我们您的问题、建议和意见，帮助我们更好的优化产品.....", 15, Colors::grey(201));
    m_placeholder->setNumberOfLines(0);
    m_placeholder->setLineSpacing(3);
    m_placeholder->pin().fillX(15).top(11);

    m_contentTextView->onChanged = [this] { textViewDidChange(); };
    m_contentTextView->onBeginEditing = [this] { m_placeholder->hide(); };
    m_contentTextView->onEndEditing = [this] { m_placeholder->setVisible(textContent.isEmpty()); };
}

void AdviceFeedbackView::textViewDidChange()
{
    // An edit that passes the limit is undone whole, not cut: with 198 units stored, pasting 5
    // gives 203 and the field returns to the 198. Exactly 200 is accepted.
    if (m_contentTextView->text().size() > maxLength)
        return m_contentTextView->setText(textContent);
    textContent = m_contentTextView->text();
    m_placeholder->setText(textContent.isEmpty() ? "告诉我们您的问题、建议和意见，帮助我们不断改善产品....." : "");
    changeLabelDes();
}

void AdviceFeedbackView::changeLabelDes()
{
    // Cannot go below 0, because textContent takes no text longer than maxLength.
    m_counter->setText(QString("还可以输入%1个字,我们会尽快联系您").arg(maxLength - textContent.size()));
}
