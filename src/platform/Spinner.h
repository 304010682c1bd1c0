#pragma once

#include "platform/View.h"

/// The activity indicator. It turns while it is visible: show and hide it.
class Spinner : public View {
public:
    explicit Spinner(const QColor& color = Qt::gray, qreal size = 20);

    QAccessible::Role role() const override { return QAccessible::Animation; }

protected:
    void draw(QPainter& painter) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override { m_timer.stop(); }

private:
    QColor m_color;
    int m_step = 0;
    Timer m_timer;
};
