#pragma once

#include "ui/AppCheckBox.h"

/// A check box followed by an agreement's title. The owner reads the box and gives the button its action.
class AgreementView : public View {
public:
    /// Status 1 makes the compact row, 20 high; the regular one is 50 high.
    AgreementView(const QRectF& frame, const QString& agreement, int status);

    AppCheckBox* checkBox;
    Button* agr1Button;
};
