#pragma once

#include "platform/View.h"

class WealthHomeNoLoginViewDelegate : public Listener {
public:
    /// 1 for "登录", 2 for "注册".
    virtual void wealthHomeNoLoginBtnClickWithIndex(int index) = 0;
};

/// Veils a tab's screen for a user who is signed out, and offers the two ways in. Its owner gives it a size.
class WealthHomeNoLoginView : public View {
public:
    WealthHomeNoLoginView();

    Guarded<WealthHomeNoLoginViewDelegate> noLoginDelegate;
};
