#pragma once

#include "core/forms/FormVC.h"
#include "register/SuccessView.h"

struct RegisterModel;

/// What the registration screens share: their requests, and the signing in of the new user.
class RegistrationBaseVC : public FormVC, public SuccessDelegat {
public:
    void viewDidLoad() override;
    /// Closes the whole stack when the user comes back from the trial money.
    void viewWillAppear(bool animated) override;

    void GoView() override;

    /// Set when this screen's stack is presented over the login screen's, which closes with it once the user has
    /// registered, whichever way the registration ends.
    bool coversLogin = false;

protected:
    /// Makes the form, which fills the screen and reports to `listener`.
    template <class Form, class Delegate, class... Arguments>
    Form* addForm(Delegate* listener, Arguments... arguments)
    {
        Form* form = view()->add<Form>(arguments...);
        form->pin().fill();
        form->delegate = listener;
        return form;
    }

    void sendCodeRequest(const QString& url, const Params& params);
    /// Registers the login or sets its password. `params` holds the request's other fields.
    void sendLogin(const QString& url, const Keychain::Login& login, Params params, const QString& HUDText = {});
    /// The fields of a request that carries an SMS code and perhaps a referrer's code.
    static Params codeFields(const QString& smsCode, const QString& referrerCode);
    static bool isCodeRequest(const Answer& answer);

    /// Signs in with the login that was sent, and reports the registration.
    void disposeUserInfo(const RegisterModel& model);
    /// Signs in, then covers the form with the success page, or closes the stack when no trial money came.
    void completeRegistration(const Answer& answer, View* form);
    void showAgreement();
    /// Closes the stack that holds this screen, and after a registration also a login screen beneath it.
    void closeStack();

    /// Whether the service wants the password a second time, as "password_repeat".
    bool repeatsPassword = true;

private:
    Keychain::Login m_login;
    bool m_hasAppeared = false;
    bool m_hasRegistered = false;
};
