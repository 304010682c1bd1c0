#pragma once

#include "platform/View.h"

class RedPacketDelegate : public Listener {
public:
    virtual void touchesShake() = 0;
    virtual void shakeCancel() = 0;
};

/// Invites the user to shake for a red packet. There is nothing to shake here, so a touch does it.
class RedPacketView : public View {
public:
    explicit RedPacketView(RedPacketDelegate* delegate);
};
