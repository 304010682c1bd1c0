/*
 * Stacks a banner, a password row, a register button and an agreement line, and forwards taps on
 * the last two to the delegate.
 */
#include "register/NewRegisterActionUserView.h"

NewRegisterActionUserView::NewRegisterActionUserView(const QString& actionUserIphone)
    : View(Colors::background)
{
    ImageView* banner = FormParts::addBanner(this, std::min<qreal>(180, scaled(140)));
    // The callback uses m_registerButton, which is created only in the next statement, so it must
    // not run before then. The button starts disabled to match the empty field.
    m_password = FormParts::addNewPasswordRow(this, banner->bottomEdge() + 10, 50,
                                              [this] { m_registerButton->setEnabled(!m_password->text().isEmpty()); });
    m_registerButton = FormParts::addMainButton(this, "注册", 20, [=, this] {
        if (delegate)
            delegate->ActionUserWithSetPassword(actionUserIphone, m_password->text());
    });
    m_registerButton->pin().below(m_password, 20);
    m_registerButton->setEnabled(false);
    FormParts::addAgreementLine(m_registerButton, [this] {
        if (delegate)
            delegate->ClickWithProtocol();
    });
}
