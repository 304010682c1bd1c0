/*
 * Declares the controller that stands between the sign-in form and the service: the form reports
 * through the `LoginViewDelegate` methods, and answers to requests come back through
 * `requestDidFinished` and `requestFailed`.
 */
#pragma once

#include "core/BaseVC.h"
#include "signin/LoginView.h"

/// The sign-in screen, root of the presented stack that also holds registration and password recovery.
class LoginVC : public BaseVC, public LoginViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backClicked() override;

    // The phone-first form calls this only while it isn't asking for a password, with a trimmed
    // number that has passed `LoginView::isMobile`.
    void loginViewDidEnterMobile(const QString& mobile) override;
    // The account arrives trimmed, the password exactly as typed.
    void loginViewDidLogin(const Keychain::Login& login, const QString& vcode) override;
    void loginViewDidForgetPasswd() override;
    void clickRegistButton() override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    View* addHeader();
    void addTabs(View* header);
    void showForm(LoginView::Kind kind, const QString& account);
    void send(const QString& path, const Params& params, const QString& progressText);
    void mobileStatusArrived(const Answer& answer);
    void didLogIn(const Answer& answer);

    ScrollView* m_page = nullptr;
    QMap<LoginView::Kind, Button*> m_tabs;
    View* m_tabMark = nullptr;
    LoginView* m_form = nullptr;
    /// The login under way.
    Keychain::Login m_login;
    bool m_hasAppeared = false;
};
