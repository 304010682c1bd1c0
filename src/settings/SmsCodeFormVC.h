#pragma once

#include "core/forms/FormVC.h"
#include "ui/SmsCodeButton.h"

/// A form with a row for an SMS code and the button that asks for one.
class SmsCodeFormVC : public FormVC {
protected:
    /// `countingTitle` has "%1" for the seconds left.
    void addCodeRow(qreal gap, const QString& countingTitle, const QColor& againColor, Action onGetCode);
    void codeWasSent(const Answer& answer);

    FormRow* m_code = nullptr;
    SmsCodeButton* getCodeButton = nullptr;
};
