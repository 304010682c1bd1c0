#pragma once

#include "platform/View.h"
#include "ui/CustomNumberboardView.h"

class PayPasswordBoxes;

class SetPayPasswordViewDelegate : public Listener {
public:
    /// The user has confirmed six digits.
    virtual void summitWithType(int /*type*/, const QString& /*pwdStr*/) { }
    /// The user wants to start over.
    virtual void resetPayPwd() { }
};

/// Takes a new six-digit pay password, or its confirmation, on the app's own digit pad.
class SetPayPasswordView : public View, private CustomNumberboardDelegate {
public:
    enum Type { FirstEntry = 1, Confirmation };

    explicit SetPayPasswordView(Type type);

    /// Opens the pad.
    void makeTextFieldBecomeActive();
    void clear() { passcodeChanged({}); }

    Guarded<SetPayPasswordViewDelegate> payPwdDelegate;

private:
    void addButtons();
    void addPad();
    void passcodeChanged(const QString& digits);
    void clickVerifyButton();

    void numberKeyboardInput(const QString& digit) override { passcodeChanged(m_digits + digit); }
    void numberKeyboardBackspace() override { passcodeChanged(m_digits.left(m_digits.size() - 1)); }
    void numberKeyboardHide() override;

    const Type payPwdViewType;
    QString m_digits;
    PayPasswordBoxes* m_boxes = nullptr;
    /// The buttons that wait for all six digits.
    QList<View*> m_waitingButtons;
    View* numberBoardView = nullptr;
};
