#pragma once

#include "account/history/SafeensureView.h"
#include "core/BaseVC.h"

/// The platform's safety measures on a screen of their own. A tap on a measure goes to the screen that opened it.
class SafeensureViewController : public BaseVC {
public:
    explicit SafeensureViewController(SafeensureViewDelegate* listener)
        : m_listener(listener)
    {
    }

    void viewDidLoad() override;

private:
    Guarded<SafeensureViewDelegate> m_listener;
};
