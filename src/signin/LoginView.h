#pragma once

#include "platform/Keychain.h"
#include "platform/View.h"

class Button;
class LoginView;
class TextField;
class VertifyCodeView;

class LoginViewDelegate : public Listener {
public:
    /// The phone-first form has a mobile number and needs to know what comes next.
    virtual void loginViewDidEnterMobile(const QString& mobile) = 0;
    /// `vcode` is empty while the form shows no captcha.
    virtual void loginViewDidLogin(const Keychain::Login& login, const QString& vcode) = 0;
    virtual void loginViewDidForgetPasswd() = 0;
    virtual void clickRegistButton() = 0;
};

/// A sign-in form, as high as its rows. The phone-first one asks for the password only once the number is known.
class LoginView : public View {
public:
    enum class Kind { PhoneFirst, Account };

    LoginView(Kind kind, const QString& account);

    static bool isMobile(const QString& text);

    Kind kind() const { return m_kind; }
    QString account() const;
    void askForPassword();
    /// Shows the captcha row, with a new picture, when the service wants one.
    void updateRows();

    Guarded<LoginViewDelegate> delegate;

private:
    TextField* addRow(const char* icon, const QString& placeholder, qreal roomOnRight);
    void addPasswordRow();
    void addCaptchaRow();
    void addButtons();
    bool needsCaptcha() const;
    QString complaint() const;
    void submit();

    Kind m_kind;
    bool m_asksPassword;
    TextField* m_account;
    TextField* m_password;
    TextField* m_code;
    VertifyCodeView* m_captcha;
    Button* m_submit;
};
