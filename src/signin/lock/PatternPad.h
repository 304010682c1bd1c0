#pragma once

#include "platform/View.h"

/// The nine points, numbered 1 to 9 in reading order. A pattern is drawn across them, or typed and ended with Return.
class PatternPad : public View {
public:
    static constexpr int minimumPoints = 4;
    static inline const QColor errorColor{0xF0, 0x48, 0x3E};

    PatternPad();

    /// The middle of a point, in this view.
    QPointF centerOf(int point) const;

    /// Gets the digits of the points. False marks the pattern as wrong, in red for a moment.
    std::function<bool(const QString& pattern)> onDrawn;

    QAccessible::Role role() const override { return QAccessible::Canvas; }
    bool touchBegan(QPointF position) override;
    void touchEnded() override { finish(); }
    bool acceptsDrag(const Drag&) override { return true; }
    void dragMoved(const Drag& drag) override;
    bool keyPressed(const QKeyEvent& event) override;

protected:
    void draw(QPainter& painter) override;

private:
    qreal radius() const { return frame().width() / 9.5; }
    void reach(QPointF position);
    void join(int point);
    void finish();
    void clear();

    QList<int> m_points;
    std::optional<QPointF> m_finger;
    /// Runs while a wrong pattern is shown.
    Timer m_wrong;
};
