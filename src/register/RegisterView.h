#pragma once

#include "register/FormParts.h"
#include "ui/CustomNumberboardView.h"

class RegisterViewDelegate : public Listener {
public:
    virtual void registerViewDidClickNextStep(const QString& mobile) = 0;
    virtual void UsersetPassiphone(const QString& mobile, const QString& password) = 0;
    virtual void registerProtocolWithClicked() = 0;
};

/// The form of the first registration step. It asks for the mobile number; or for a password, when it is given a
/// number that has none. A digit pad may feed it the number, which is then echoed in groups.
class RegisterView : public View, public CustomNumberboardDelegate {
public:
    RegisterView(int status, const QString& mobile);

    void setRedPacketMsg(const QString& text) { m_redPacketLine->setText(text); }
    QString handlePhoneText() const { return m_row->text(); }

    void numberKeyboardInput(const QString& digit) override;
    void numberKeyboardBackspace() override;
    void numberKeyboardHide() override { m_row->field()->endEditing(); }

    Guarded<RegisterViewDelegate> delegate;

private:
    void setNumber(const QString& number);
    void showPhoneView(bool shows);

    FormRow* m_row;
    Label* m_echo;
    Button* m_button;
    Label* m_redPacketLine;
};
