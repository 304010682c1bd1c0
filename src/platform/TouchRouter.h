#pragma once

#include "platform/View.h"

class Window;

/// Turns the window's mouse, wheel and key events into taps, drags and keys for the views, as a finger would.
class TouchRouter : public QObject {
public:
    explicit TouchRouter(Window* window);

    void hold(QObject* owner, bool hold);

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    // Each answers whether the event is used up, or may go on to a Qt widget.
    bool press(QPointF position);
    bool move(QPointF position);
    bool release(QPointF position);
    bool wheel(const QWheelEvent& event);
    bool key(const QKeyEvent& event);

    /// The view that a touch hits, and its ancestors.
    QList<QPointer<View>> viewsAt(QPointF position) const;
    Drag dragFor(const View* view, QPointF position) const;
    void clearWayTo(const View* target, QPointF position);
    bool isHeld();
    void cancelTap();

    Window* m_window;
    QList<QPointer<QObject>> m_holders;
    QList<QPointer<View>> m_touched;
    QList<QPointer<QWidget>> m_bypassed;
    QPointer<View> m_tapped;
    QPointer<View> m_dragged;
    bool m_isNative = false;
    bool m_hasMoved = false;
    QPointF m_start;
    QList<std::pair<Duration, QPointF>> m_trail;
};
