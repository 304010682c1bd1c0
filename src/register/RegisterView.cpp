/*
 * Builds one input row that serves either for a mobile number or for a new password, a choice made
 * once in the constructor from the status. The button hands the row's text to the delegate,
 * together with the given number when the text is a password. Input from the digit pad passes
 * through setNumber, which keeps the field, the grouped echo and the button's position in step.
 */
#include "register/RegisterView.h"

#include "signin/models/LoginModel.h"

namespace {

// Caps what the digit pad can enter.
constexpr qsizetype mobileLength = 11;

/// A length designed for a screen 480 high, on this screen.
qreal step(qreal length)
{
    // On a screen 720 high, step(10) gives 15.
    return length * screenHeight() / 480;
}

} // namespace

RegisterView::RegisterView(int status, const QString& mobile)
    : View(Qt::white)
{
    // Any other status makes the row ask for the number.
    const bool setsPassword = status == MobileStatusModel::NoPassword;
    ImageView* banner = FormParts::addBanner(this, screenWidth() * 312 / 750);
    add<Label>("设置登录密码", 15, FormParts::headingColor)->pin().below(banner, step(10)).fillX(20).height(step(30));

    m_row = FormRow::addTo(this, "loading_password_ic", setsPassword ? "6位以上数字字母组合" : "请输入手机号", 13);
    m_row->pin().below(banner, step(40)).height(40);
    m_row->addEyeButton("loading_eye_d", "loading_eye_d");
    m_row->field()->setKeyboard(TextField::Keyboard::Ascii);
    m_row->field()->setTextColor(Colors::grey(139));
    m_row->field()->setSecure(setsPassword);
    m_row->field()->beginEditing();

    m_echo = add<Label>("", boldFont(20), QColor(255, 166, 66), Qt::AlignHCenter);
    m_echo->pin().below(m_row, 5).fillX(10).height(45);

    // The lambda outlives the constructor, so it holds its own copies of the number and of
    // setsPassword.
    m_button = FormParts::addMainButton(this, setsPassword ? "注册" : "下一步", 15, [=, this] {
        if (delegate && setsPassword)
            delegate->UsersetPassiphone(mobile, m_row->text());
        else if (delegate)
            delegate->registerViewDidClickNextStep(m_row->text());
    });
    m_button->pin().height(45);
    // Until this call the button has a height but no top. It needs the row, the echo and the
    // button to exist already.
    showPhoneView(false);

    View* last = m_button;
    if (setsPassword) {
        last = FormParts::addAgreementLink(this, new Label("点击注册,表示您已同意", 14, FormParts::headingColor),
                                           dialogTint, [this] {
                                               if (delegate)
                                                   delegate->registerProtocolWithClicked();
                                           });
        last->pin().below(m_button, 14);
    }
    m_redPacketLine = add<Label>("", 14, Colors::orange, Qt::AlignHCenter);
    m_redPacketLine->pin().below(last, 14).fillX(15);
    m_redPacketLine->setNumberOfLines(2);
}

void RegisterView::numberKeyboardInput(const QString& digit)
{
    // With 11 characters in the row, a further digit is dropped and nothing changes.
    if (const QString number = m_row->text() + digit; number.size() <= mobileLength)
        setNumber(number);
}

void RegisterView::numberKeyboardBackspace()
{
    QString number = m_row->text();
    // Chopping an empty string leaves it empty, so a backspace too many does no harm.
    number.chop(1);
    setNumber(number);
}

void RegisterView::setNumber(const QString& number)
{
    m_row->field()->setText(number);
    // Groups of 3, 4 and the rest: "12345678901" becomes "123 4567 8901". For a short number the
    // later groups are empty, and trimming drops the blanks they leave, so "123" stays "123".
    m_echo->setText(QStringList{number.left(3), number.mid(3, 4), number.mid(7)}.join(' ').trimmed());
    showPhoneView(!number.isEmpty());
}

void RegisterView::showPhoneView(bool shows)
{
    m_echo->setVisible(shows);
    // The button moves down to make room for the echo and closes up to the row when the echo is
    // hidden.
    m_button->pin().top(shows ? m_echo->bottomEdge() + 5 : m_row->bottomEdge() + step(10));
}
