/*
 * Lays out the one-screen registration from top to bottom, each part pinned to the one above it.
 * Whether m_imageCode exists decides both the layout and how an SMS code is asked for. Edits of
 * the SMS code and the password pass through updateRegisterButton(), while the referrer's code
 * comes from a pop-up and is kept in m_referrerCode, since the form shows it only as a label.
 */
#include "register/NewRegisterView.h"

#include "register/ReferrerCodeView.h"
#include "ui/SmsCodeButton.h"

NewRegisterView::NewRegisterView(bool needsImageCode)
    : View(Colors::background)
{
    ScrollView* page = FormParts::addPage(this);
    // On a short screen the banner gives way, so that the button and the agreement stay in view.
    const qreal room = screenHeight() - NavigationBar::fullHeight - (needsImageCode ? 328 : 284);
    // The two reserves differ by what the image code row adds: its height of 44 and gaps of 10
    // above and below, less the single gap of 20 used without it, which makes 44.
    ImageView* banner = FormParts::addBanner(page, std::min(scaled(140), room));
    if (needsImageCode) {
        m_imageCode = FormParts::addCompactRow(page, "NewRgimageCode", "请输入图片验证码");
        m_imageCode->pin().below(banner, 10);
        FormParts::addCaptcha(m_imageCode, 103);
    }
    addSmsRow(page, m_imageCode ? m_imageCode->bottomEdge() + 10 : banner->bottomEdge() + 20);
    // Hangs from the SMS row, so addSmsRow() has to run first. The callback reaches
    // m_registerButton, which exists only further down.
    m_password =
        FormParts::addNewPasswordRow(page, m_smsCode->bottomEdge() + 4, 35, [this] { updateRegisterButton(); });

    m_referrerLine = page->add<Label>("", scaled(12), Colors::orange);
    m_referrerLine->pin().below(m_password, 4).left(20).right(100).height(32);
    m_referrerLine->onTap = [this] { askForReferrer(); };
    // Gives the label its prompt, as it was created without text.
    setReferrerCode({});

    m_registerButton = FormParts::addMainButton(page, "注册", 20, [this] {
        if (delegate)
            delegate->NewRegisterWithUser(m_smsCode->text(), m_password->text(), m_referrerCode,
                                          m_imageCode ? m_imageCode->text() : QString());
    });
    m_registerButton->pin().below(m_referrerLine, 5);
    // Sets the first state, and has to wait until both rows and the button exist.
    updateRegisterButton();

    Label* agreement = FormParts::addAgreementLine(m_registerButton, [this] {
        if (delegate)
            delegate->RegisterProtocol();
    });
    page->setContentEnd(agreement, 10);
}

void NewRegisterView::addSmsRow(View* page, const Anchor& top)
{
    const SmsCodeButton::Looks looks{.ready = {"发送动态码", {}, Colors::orange},
                                     .counting = {"重发动态码(%1)", {}, Colors::grey(152)},
                                     .firstTitle = "重发动态码(%1)",
                                     .again = {"重发验证码", {}, QColor(225, 129, 28)}};
    m_smsCode = FormParts::addCompactRow(page, "NewMsgIco", "短信动态码");
    m_smsCode->pin().top(top);
    m_getCodeButton = m_smsCode->addTrailing<SmsCodeButton>(120, looks, scaled(12));
    m_getCodeButton->onTap = [this] { askForCode(); };
    FormParts::addClearButton(m_smsCode, [this] { updateRegisterButton(); });
}

void NewRegisterView::askForCode()
{
    appWindow()->endEditing();
    // With an image code row its text goes along; without one the owner has to run its own check
    // before it requests the code.
    if (delegate)
        m_imageCode ? delegate->SendWithSMS(m_imageCode->text()) : delegate->SendWithPhoto();
}

// The owner calls this once the code request has succeeded, so a tap alone doesn't start the
// countdown.
void NewRegisterView::resetGetCodeTimer()
{
    m_getCodeButton->startCountdown();
}

void NewRegisterView::updateRegisterButton()
{
    // Asks only that both fields have text, not that it is well formed. The referrer's code is
    // optional and has no say.
    m_registerButton->setEnabled(!m_smsCode->text().isEmpty() && !m_password->text().isEmpty());
}

void NewRegisterView::askForReferrer()
{
    // The pop-up opens with the current code and calls back only on confirmation, so cancelling
    // keeps that code.
    appWindow()
        ->add<ReferrerCodeView>(m_referrerCode, [this](const QString& code) { setReferrerCode(code); })
        ->endWith(this);
}

// The one place that writes m_referrerCode, which keeps the code and its label in step. An empty
// code brings back the prompt.
void NewRegisterView::setReferrerCode(const QString& code)
{
    m_referrerCode = code;
    m_referrerLine->setText(code.isEmpty() ? "推荐人代码(选填)" : "推荐人代码:" + code);
}
