#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>

/// One running change on the app's clock. Hold it as a member: it stops with its owner, and starting it again
/// replaces the earlier run, whose `done` is then not called.
class Animation {
public:
    /// Gets the progress, from 0 to exactly 1.
    using Step = std::function<void(qreal)>;

    Animation() = default;
    Q_DISABLE_COPY_MOVE(Animation)
    ~Animation() { stop(); }

    void start(Duration duration, Step step, Action done = {}, QEasingCurve::Type curve = QEasingCurve::InOutQuad);
    /// Leaves things where they are.
    void stop();
    /// Jumps to the end and calls `done`.
    void finish();
    bool isRunning() const { return m_timer.isActive(); }

    /// Finishes every animation now running; false when there was none.
    static bool finishAll();

private:
    Timer m_timer;
    Step m_step;
    Action m_done;
};

template <class T>
T interpolated(const T& from, const T& to, qreal progress)
{
    return progress >= 1 ? to : from + (to - from) * progress;
}
