#pragma once

#include "ui/Keypad.h"

class CustomKeyboardDelegate : public Listener {
public:
    /// A digit or ".".
    virtual void numberKeyboardInput(const QString& /*text*/) { }
    /// The "00" key.
    virtual void numberKeyboardMultiply() { }
    virtual void numberKeyboardBackspace() { }
    virtual void numberKeyboardMinus(const QString& /*step*/) { }
    virtual void numberKeyboardAdd(const QString& /*step*/) { }
    /// The keypad has started to slide out.
    virtual void numberKeyboardHide() { }
};

/// The keypad for amounts of money. It edits nothing: its listener changes a field, whose keyboard is `None`.
/// Make it with `new`, not `add`: it slides over the bottom of the window, and lasts as long as its owner.
class CustomKeyboardViewNew : public Keypad {
public:
    static constexpr qreal keypadHeight = 216;

    explicit CustomKeyboardViewNew(QObject* owner, qint64 step = 1000);

    /// Slides in, in place of any other amount keypad.
    void show();
    /// Slides out and leaves the window; it can be shown again.
    void disShow();
    /// From `show` until `disShow`.
    bool isShown() const { return m_isShown; }
    /// Hides or reveals the keypad that is on the window, if there is one.
    static void hiddenKeyBoardView(bool hidden);

    void resetKeyBoardIncreaseNum(qint64 step);
    QString numStr() const { return m_numStr; }

    bool keyPressed(const QKeyEvent& event) override { return m_isShown && Keypad::keyPressed(event); }

    Guarded<CustomKeyboardDelegate> delegate;

protected:
    void draw(QPainter& painter) override;

private:
    Button* placeKey(int row, int column, const QString& title, int physicalKey, Action report);
    void leaveWindow();

    QString m_numStr;
    Button* m_plus;
    Button* m_minus;
    bool m_isShown = false;
};
