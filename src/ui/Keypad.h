#pragma once

#include "platform/View.h"

class Button;

/// What the on-screen keypads share: the physical keyboard presses their keys.
class Keypad : public View {
public:
    bool keyPressed(const QKeyEvent& event) override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }

protected:
    using View::View;

    /// `physicalKey` is a Qt::Key, which for a digit or the point is its character; 0 for none.
    Button* addKey(const QString& title, qreal fontSize, int physicalKey, Action action);

private:
    QHash<int, Button*> m_keys;
};
