#pragma once

#include "register/FormParts.h"

class ActionUserViewDelegate : public Listener {
public:
    virtual void ActionUserWithSetPassword(const QString& mobile, const QString& password) = 0;
    virtual void ClickWithProtocol() = 0;
};

/// The form that gives a first login password to a number that the service knows already.
class NewRegisterActionUserView : public View {
public:
    explicit NewRegisterActionUserView(const QString& actionUserIphone);

    Guarded<ActionUserViewDelegate> delegate;

private:
    FormRow* m_password;
    Button* m_registerButton;
};
