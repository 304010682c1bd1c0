/*
 * Makes keypad buttons and remembers which physical key stands for which, so that a key press runs
 * the same action as a tap.
 */
#include "ui/Keypad.h"

#include "platform/Button.h"

#include <QKeyEvent>

Button* Keypad::addKey(const QString& title, qreal fontSize, int physicalKey, Action action)
{
    auto* key = add<Button>(title, fontSize, Qt::black);
    key->onTap = std::move(action);
    if (physicalKey)
        m_keys[physicalKey] = key;
    return key;
}

bool Keypad::keyPressed(const QKeyEvent& event)
{
    const Button* key = m_keys.value(event.key());
    // Shift and the number pad's own modifier are let through.
    if (!key || event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    notify(key->onTap);
    return true;
}
