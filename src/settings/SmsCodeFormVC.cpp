/*
 * Adds the row for an SMS code with its button, and starts that button's countdown once a code was
 * sent.
 */
#include "settings/SmsCodeFormVC.h"

void SmsCodeFormVC::addCodeRow(qreal gap, const QString& countingTitle, const QColor& againColor, Action onGetCode)
{
    m_code = addRow("zup_account_attestation_ dynamicnumber", "请输入动态码", 50, gap);
    m_code->field()->setKeyboard(TextField::Keyboard::Digits);
    const SmsCodeButton::Looks looks{.ready = {"免费获取动态码", Colors::green},
                                     .counting = {countingTitle, Colors::line, Colors::grey66},
                                     .again = {"重新获取", againColor}};
    // Never narrower than 120, even where scaled(110) comes out smaller.
    getCodeButton = m_code->addTrailing<SmsCodeButton>(std::max(scaled(110), 120.0), looks, 15);
    getCodeButton->setCornerRadius(0);
    getCodeButton->onTap = std::move(onGetCode);
}

// Needs addCodeRow to have run, since getCodeButton is null until then.
void SmsCodeFormVC::codeWasSent(const Answer& answer)
{
    showMessageOf(answer);
    getCodeButton->startCountdown();
}
