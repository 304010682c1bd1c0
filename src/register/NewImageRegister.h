#pragma once

#include "platform/View.h"

class NewImageRegisterDelegate : public Listener {
public:
    virtual void VerCodeWithSuccess(int iphoneStatus, const QString& userIphone) = 0;
};

/// A picture with a piece cut out, over a slider. "下一步" works while the knob stands under the piece.
class NewImageRegister : public View {
public:
    NewImageRegister(const QString& mobile, int status);

    Guarded<NewImageRegisterDelegate> delegate;
};
