#pragma once

#include "platform/View.h"

/// An on-off switch; `name` is what a screen reader says.
class Switch : public View {
public:
    explicit Switch(const QString& name, bool on = false);

    bool isOn() const { return m_isOn; }
    /// Does not call `onChanged`.
    void setOn(bool on, bool animated = false);

    QColor onColor{"#FF811C"};
    std::function<void(bool on)> onChanged;

    QSizeF naturalSize(std::optional<qreal> = {}) const override { return {51, 31}; }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

protected:
    void draw(QPainter& painter) override;

private:
    bool m_isOn;
    qreal m_knob;
    Animation m_slide;
};
