#pragma once

#include "ui/Keypad.h"

class CustomNumberboardDelegate : public Listener {
public:
    virtual void numberKeyboardInput(const QString& /*digit*/) { }
    virtual void numberKeyboardBackspace() { }
    virtual void numberKeyboardHide() { }
};

/// A telephone-style pad of digits, as wide as the screen: a field's input view, or part of a sheet. It only reports
/// its keys, and never hides itself.
class CustomNumberboardView : public Keypad {
public:
    static constexpr qreal keypadHeight = 230;

    explicit CustomNumberboardView(CustomNumberboardDelegate* delegate = nullptr);

    Guarded<CustomNumberboardDelegate> delegate;

private:
    Button* placeKey(int position, const QString& title, int physicalKey, Action report);
};
