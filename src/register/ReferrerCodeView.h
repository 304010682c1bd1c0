#pragma once

#include "platform/View.h"

/// The pop-up that asks for a referrer's code. Add it to the window; either button removes it.
class ReferrerCodeView : public View {
public:
    ReferrerCodeView(const QString& code, std::function<void(const QString& code)> onConfirmed);

    QAccessible::Role role() const override { return QAccessible::Dialog; }
};
