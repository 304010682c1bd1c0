/*
 * Drives a step callback from a repeating timer until the duration has passed, then calls it with
 * exactly 1 and runs the closing action. Runs with a positive duration are also listed in a shared
 * list, so that finishAll() can bring them to their end at once.
 */
#include "platform/Animation.h"

#include "platform/Environment.h"

namespace {

// Holds bare pointers. The destructor calls stop(), which takes the animation out again, so none
// outlives its object.
QList<Animation*> running;

} // namespace

void Animation::start(Duration duration, Step step, Action done, QEasingCurve::Type curve)
{
    stop();
    m_step = std::move(step);
    m_done = std::move(done);
    if (duration > 0ms)
        running << this;
    m_timer.repeat(16ms, [this, duration, easing = QEasingCurve(curve), began = env().clock->elapsed()] {
        // Progress comes from the clock, not from counting ticks, so late ticks do not lengthen
        // the run: 100 ms into 250 ms gives 0.4 before easing.
        const Duration passed = env().clock->elapsed() - began;
        if (passed >= duration)
            finish();
        else
            notify(m_step, easing.valueForProgress(qreal(passed.count()) / duration.count()));
    });
    // The timer is started even for a duration of zero, because finish() does nothing unless it is
    // running. The step and the closing action then run before start() returns.
    if (duration <= 0ms)
        finish();
}

void Animation::stop()
{
    m_timer.stop();
    running.removeOne(this);
}

void Animation::finish()
{
    if (!isRunning())
        return;
    stop();
    // Both callbacks are moved out before either is called, so a callback may start this animation
    // again without losing its new ones.
    const Action done = std::exchange(m_done, {});
    notify(std::exchange(m_step, {}), 1.0);
    notify(done);
}

bool Animation::finishAll()
{
    // Works on a copy, since finishing changes the list. A callback may also stop or destroy
    // another animation, so each is looked up again before it is touched; those started meanwhile
    // are not finished.
    const QList<Animation*> all = running;
    for (Animation* animation : all) {
        if (running.contains(animation))
            animation->finish();
    }
    return !all.isEmpty();
}
