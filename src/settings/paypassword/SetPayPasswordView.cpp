/*
 * Builds the entry screen for a six-digit password and turns pad events into state. Digits,
 * backspace and clear() all end in passcodeChanged, which keeps m_digits, the filled boxes and the
 * waiting buttons in step. The digits leave the view when the confirm button finds six of them and
 * hands them to payPwdDelegate. The pad starts hidden, so an owner that wants it open at once has
 * to call makeTextFieldBecomeActive.
 */
#include "settings/paypassword/SetPayPasswordView.h"

#include "Tools/Colors.h"
#include "invest/pay/PayPasswordBoxes.h"
#include "platform/Views.h"
#include "ui/ButtonStyles.h"

namespace {

constexpr qreal margin = 17.5;
constexpr Duration slideTime = 300ms;

} // namespace

SetPayPasswordView::SetPayPasswordView(Type type)
    : payPwdViewType(type)
{
    const char* prompt = type == FirstEntry ? "请输入6位数字手机支付密码" : "输入确认密码";
    // The lowest screen has just enough room for the buttons above the pad.
    auto* title = add<Label>(prompt, 15, Colors::grey66, Qt::AlignHCenter);
    title->pin().fillX(50).top().height(screenHeight() <= 480 ? 34 : 40);
    m_boxes = add<PayPasswordBoxes>("setpaypwd_back_image.png", 10);
    m_boxes->pin().fillX(margin).below(title).height(50);
    m_boxes->onTap = [this] { makeTextFieldBecomeActive(); };
    // The order counts: the buttons are pinned below m_boxes, the pad is added after them so that
    // it lies on top, and clear() uses both the boxes and m_waitingButtons.
    addButtons();
    addPad();
    clear();
}

void SetPayPasswordView::addButtons()
{
    auto* confirm = add<Button>("确定");
    confirm->pin().fillX(margin).below(m_boxes, 10).height(45);
    confirm->onTap = [this] { clickVerifyButton(); };
    // The lone button of a first entry never joins m_waitingButtons. It stays enabled, and
    // clickVerifyButton answers a short entry with an alert.
    if (payPwdViewType == FirstEntry)
        return Styles::defaultStyle(confirm);

    auto* reset = add<Button>("重新设置");
    // Both buttons get the same width: on a view 375 wide, `reset` runs from 17.5 to 182.5 and
    // `confirm` from 192.5 to 357.5.
    reset->pin().left(margin).right(centerXAnchor() - 5).matchY(confirm);
    reset->onTap = [this] {
        if (payPwdDelegate)
            payPwdDelegate->resetPayPwd();
    };
    confirm->pin().after(reset, 10);
    for (const auto& [button, color] : {std::pair(reset, "#A4B9C3"), std::pair(confirm, "#FFAA03")}) {
        button->setCornerRadius(4);
        button->setBackgroundImage(Picture::filled(QColor(color)));
        button->setBackgroundImage(Picture::filled(Colors::grey(0xD1)), Button::Disabled);
        m_waitingButtons << button;
    }
}

void SetPayPasswordView::addPad()
{
    numberBoardView = add(QColor(252, 252, 219));
    numberBoardView->pin().fillX().bottom().height(CustomNumberboardView::keypadHeight + 40);
    auto* pad = new CustomNumberboardView(this);
    numberBoardView->addSubview(pad);
    auto* note = numberBoardView->add<Label>(
        "新版本手机端在投资、提现、转让等操作中将使用手机端的支付密码，支付密码跟网站端不为同一密码", 9,
        QColor(255, 166, 54));
    note->setNumberOfLines(0);
    note->pin().left(34).right(20).below(pad, 9);
    numberBoardView->add<ImageView>("tag@2x")->pin().size(10, 10).left(20).below(pad, 9);
    numberBoardView->setTranslation({0, numberBoardView->frame().height()});
    numberBoardView->hide();
}

void SetPayPasswordView::makeTextFieldBecomeActive()
{
    numberBoardView->show();
    numberBoardView->animateTranslation({}, slideTime);
}

void SetPayPasswordView::numberKeyboardHide()
{
    // hide() waits for the end of the slide; called at once, it would cut the animation off.
    numberBoardView->animateTranslation({0, numberBoardView->frame().height()}, slideTime,
                                        [this] { numberBoardView->hide(); });
}

// Drops a seventh digit. Backspace on an empty entry asks for left(-1), which returns the whole,
// still empty string.
void SetPayPasswordView::passcodeChanged(const QString& digits)
{
    m_digits = digits.left(PayPasswordBoxes::length);
    m_boxes->setCount(m_digits.size());
    for (View* button : m_waitingButtons)
        button->setEnabled(m_digits.size() == PayPasswordBoxes::length);
}

// The delegate gets a copy of the digits, so its argument stays intact even if its work leads to
// clear().
void SetPayPasswordView::clickVerifyButton()
{
    if (m_digits.size() < PayPasswordBoxes::length)
        Alert::tell({}, payPwdViewType == FirstEntry ? "请输入6位数字手机支付密码!" : "请输入6位数字确认手机支付密码!");
    else if (payPwdDelegate)
        payPwdDelegate->summitWithType(payPwdViewType, QString(m_digits));
}
