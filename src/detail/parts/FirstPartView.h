#pragma once

#include "platform/Label.h"

/// A strip with a project's total amount. The host fills the value.
class FirstPartView : public View {
public:
    explicit FirstPartView(const QRectF& frame);

    Label* const totalAccountLabel;
    Label* const totalAccountValue;
};
