/*
 * Builds the form of the second registration step and passes its texts to the delegate when a code
 * is wanted or the form is done. One place under the password holds either the referrer row or the
 * label that opens it; showRefferTextField() swaps the two and moves the done button to fit. The
 * owner answers through resetGetCodeTimer() after a sent code and dynamicGetValiCode() when the
 * captcha must be renewed.
 */
#include "register/RegisterComfirmView.h"

#include "signin/VertifyCodeView.h"
#include "signin/models/LoginModel.h"
#include "ui/AppCheckBox.h"
#include "ui/SmsCodeButton.h"

namespace {

constexpr qreal fontSize = 13;

}

RegisterComfirmView::RegisterComfirmView(int status)
    : View(Colors::bar)
{
    ScrollView* page = FormParts::addPage(this);
    FormRow* smsCode = addCodeRows(page);
    // The long placeholder uses scaled(12), but no more than the 13 of the other rows.
    FormRow* password =
        FormRow::addTo(page, "zupPW", "6位以上数字、字母( 区分大小写)组合使用", std::min(fontSize, scaled(12)));
    password->pin().below(smsCode, 15);
    password->makePassword();
    password->addEyeButton("zup_eye", "zup_eyelight");
    addReferrerRows(page, password);

    // Created without a parent, because addAgreementLink() puts it into its line further down. It
    // has to exist before the done button, whose action reads it.
    auto* agreement = new AppCheckBox(nullptr, "trNoselelct", "zupSelelct");
    agreement->setTitle("点击完成表示同意");
    agreement->setFont(systemFont(14));
    agreement->setTitleColor(Colors::grey(139));
    agreement->setChecked(true);

    // Gets no vertical place here; showRefferTextField() pins it at the end of the constructor.
    m_doneButton = FormParts::addMainButton(page, "完成", 10, [=, this] {
        if (delegate)
            delegate->registerComfirmDidClicked(smsCode->text(), password->text(), m_referrer->text(),
                                                agreement->checked());
    });
    View* agreementLine = FormParts::addAgreementLink(page, agreement, Colors::orange, [this] {
        if (delegate)
            delegate->registerProtocolClicked();
    });
    agreementLine->pin().below(m_doneButton, 20);
    page->setContentEnd(agreementLine, 10);

    // Needs the done button and both referrer widgets. It also has to precede the next line,
    // because it shows the label that the next line may hide.
    showRefferTextField(false);
    // With NoPassword the label stays hidden, so the referrer row can't be opened.
    m_referrerToggle->setVisible(status != MobileStatusModel::NoPassword);
}

FormRow* RegisterComfirmView::addCodeRows(View* page)
{
    FormRow* imageCode = FormRow::addTo(page, "zupVer", "请输入验证码", fontSize);
    imageCode->pin().top(20);
    m_captcha = FormParts::addCaptcha(imageCode);
    imageCode->field()->beginEditing();

    FormRow* smsCode = FormRow::addTo(page, "zupactionPW", "请输入动态码", fontSize);
    smsCode->pin().below(imageCode, 20);
    smsCode->field()->setKeyboard(TextField::Keyboard::Ascii);
    SmsCodeButton::Looks looks{.firstTitle = "重发(%1)秒"};
    looks.counting.title = "%1 S重新发送";
    m_getCodeButton = smsCode->addTrailing<SmsCodeButton>(120, looks, fontSize);
    // Captures the row itself, so the text sent is the one in the field at the time of the tap.
    m_getCodeButton->onTap = [=, this] {
        if (imageCode->require("请输入验证码") && delegate)
            delegate->registerComfirmDidSendSMSCode(imageCode->text());
    };
    return smsCode;
}

void RegisterComfirmView::addReferrerRows(View* page, View* above)
{
    m_referrer = FormRow::addTo(page, "zup_icon", "请输入推荐人红包代码", fontSize);
    m_referrer->pin().below(above, 17);
    m_referrer->field()->setKeyboard(TextField::Keyboard::Ascii);
    m_referrer->addTrailingButton("hongbao_jian", "收起", [this] { showRefferTextField(false); });

    m_referrerToggle = page->add<Label>("推荐人代码(选填) ", 15, Colors::green);
    // The same top as the row above, 17 below `above`, since only one of the two is visible at a
    // time.
    m_referrerToggle->pin().below(above, 17).fillX(10).height(30);
    m_referrerToggle->onTap = [this] { showRefferTextField(true); };
}

void RegisterComfirmView::showRefferTextField(bool shows)
{
    // Ends editing before the row may be hidden, so that a hidden field doesn't keep the input.
    m_referrer->field()->endEditing();
    m_referrer->setVisible(shows);
    m_referrerToggle->setVisible(!shows);
    // Collapsed, the button sits 17 + 30 + 15 = 62 below the password row. The agreement line is
    // pinned to the button and moves with it.
    m_doneButton->pin().top((shows ? m_referrer->bottomEdge() : m_referrerToggle->bottomEdge()) + 15);
}

void RegisterComfirmView::resetGetCodeTimer()
{
    m_getCodeButton->startCountdown();
}

// Lets the owner replace the captcha after a failed request without knowing the captcha view.
void RegisterComfirmView::dynamicGetValiCode()
{
    m_captcha->dynamicGetFirstCode();
}
