/*
 * Builds a sign-in form and decides which of its rows show, whether the input is complete and
 * which delegate call it leads to. The rows are created once and then shown or hidden by
 * `updateRows`, which depends on `m_asksPassword` and the app-wide `isNeedVerification`. The
 * phone-first form starts with the number alone; submitting it tells the delegate, and
 * `askForPassword` opens the second step. `submit` passes the input through `complaint` before the
 * delegate hears of it.
 */
#include "signin/LoginView.h"

#include "Tools/Colors.h"
#include "core/AppDelegate.h"
#include "platform/Views.h"
#include "signin/VertifyCodeView.h"

#include <QRegularExpression>

namespace {

constexpr qreal rowHeight = 50;

} // namespace

LoginView::LoginView(Kind kind, const QString& account)
    : m_kind(kind)
    , m_asksPassword(kind == Kind::Account)
{
    if (kind == Kind::PhoneFirst) {
        m_account = addRow("zupIphone", "请输入手机号码", 0);
        m_account->setKeyboard(TextField::Keyboard::Digits);
        m_account->setMaxLength(11);
        // A password belongs to the number it was asked for, so editing the number goes back to
        // the first step and empties the password.
        m_account->onChanged = [this] {
            m_asksPassword = false;
            m_password->setText({});
            updateRows();
        };
    } else {
        m_account = addRow("login_account", "手机号/用户名/邮箱", 0);
    }
    m_account->setText(account);
    // Replaces the handler from `addRow`: while the password row shows, return moves on to it
    // instead of submitting half a form.
    m_account->onReturn = [this] { m_asksPassword ? m_password->beginEditing() : submit(); };
    m_account->superview()->pin().top();

    // The order counts: each row is pinned below the one before, and `updateRows` needs the
    // fields, the captcha and the button to exist.
    addPasswordRow();
    addCaptchaRow();
    addButtons();
    updateRows();
}

bool LoginView::isMobile(const QString& text)
{
    static const QRegularExpression mobile("^1[0-9]{10}$");
    return mobile.match(text).hasMatch();
}

QString LoginView::account() const
{
    return m_account->text().trimmed();
}

void LoginView::askForPassword()
{
    m_asksPassword = true;
    updateRows();
    m_password->beginEditing();
}

void LoginView::updateRows()
{
    m_password->superview()->setVisible(m_asksPassword);
    m_code->superview()->setVisible(needsCaptcha());
    // The button moves up under the lowest visible row. The captcha shows only together with the
    // password, so it is tested first; a phone-first form in its first step falls through to the
    // account.
    const TextField* last = needsCaptcha() ? m_code : m_asksPassword ? m_password : m_account;
    m_submit->pin().below(last->superview(), 26);
    m_submit->setTitle(m_asksPassword ? "登录" : "下一步");
    // Each call while the captcha shows loads another picture, so a code typed for the old one is
    // cleared.
    if (needsCaptcha()) {
        m_code->setText({});
        m_captcha->dynamicGetFirstCode();
    }
}

TextField* LoginView::addRow(const char* icon, const QString& placeholder, qreal roomOnRight)
{
    View* row = add();
    row->pin().fillX().height(rowHeight);
    row->add<ImageView>(icon, ContentMode::AspectFit)->pin().size(18, 20).left(2).centerY();
    View* line = row->add(Colors::greyE8);
    line->pin().fillX().bottom().height(1);

    auto* field = row->add<TextField>(placeholder, 15);
    field->setTextColor(Colors::grey33);
    field->setClearButton(true);
    field->pin().left(30).right(roomOnRight).fillY(5);
    field->onBeginEditing = [line] { line->setBackgroundColor(Colors::orange); };
    field->onEndEditing = [line] { line->setBackgroundColor(Colors::greyE8); };
    field->onReturn = [this] { submit(); };
    return field;
}

void LoginView::addPasswordRow()
{
    // The 36 kept free on the right is the width of the eye button below.
    m_password = addRow("zupPW", "请输入登录密码", 36);
    m_password->setSecure(true);
    View* row = m_password->superview();
    row->pin().below(m_account->superview());

    Button* eye = Button::withImage("zup_eye", "显示密码");
    row->addSubview(eye);
    eye->setImage("zup_eyelight", Button::Selected);
    eye->setImageSize({18, 18});
    eye->pin().right().width(36).fillY(5);
    eye->onTap = [this, eye] {
        eye->setSelected(!eye->isSelected());
        m_password->setSecure(!eye->isSelected());
    };
}

void LoginView::addCaptchaRow()
{
    // The picture takes 90 of these 96, which leaves a gap of 6 beside the text.
    m_code = addRow("zupVer", "请输入验证码", 96);
    m_code->setKeyboard(TextField::Keyboard::Ascii);
    View* row = m_code->superview();
    row->pin().below(m_password->superview());
    m_captcha = row->add<VertifyCodeView>();
    m_captcha->pin().size(90, 34).right().centerY();
}

void LoginView::addButtons()
{
    m_submit = add<Button>("", boldFont(17));
    m_submit->setBackgroundImage(Picture::filled(Colors::orange));
    m_submit->setCornerRadius(23);
    m_submit->pin().fillX().height(46);
    m_submit->onTap = [this] { submit(); };

    auto* forgot = add<Button>("忘记密码？", 14, Colors::grey88);
    forgot->pin().left(4).below(m_submit, 8).height(36);
    forgot->onTap = [this] {
        if (delegate)
            delegate->loginViewDidForgetPasswd();
    };
    auto* join = add<Button>("注册新账户", 14, Colors::orange);
    join->pin().right(4).matchY(forgot);
    join->onTap = [this] {
        if (delegate)
            delegate->clickRegistButton();
    };
    // The form ends at this button, which hangs below the submit button, so its height follows
    // when `updateRows` moves that one.
    pin().wrap(forgot);
}

bool LoginView::needsCaptcha() const
{
    return m_asksPassword && AppDelegate::shared().isNeedVerification;
}

QString LoginView::complaint() const
{
    // The checks run from the top row down and only the first failure is reported; an empty result
    // means the form can be sent.
    if (m_kind == Kind::PhoneFirst && !isMobile(account()))
        return "请输入正确的手机号码";
    if (account().isEmpty())
        return "请输入手机号、用户名或邮箱";
    if (m_asksPassword && m_password->text().isEmpty())
        return "请输入登录密码";
    if (needsCaptcha() && m_code->text().trimmed().isEmpty())
        return "请输入验证码";
    return {};
}

void LoginView::submit()
{
    appWindow()->endEditing();
    if (const QString text = complaint(); !text.isEmpty())
        Alert::tell({}, text);
    else if (delegate && m_asksPassword)
        delegate->loginViewDidLogin({account(), m_password->text()}, m_code->text().trimmed());
    else if (delegate)
        delegate->loginViewDidEnterMobile(account());
}
