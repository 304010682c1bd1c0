/*
 * Actions wait in a queue sorted by their due time, counted in elapsed time rather than by the
 * calendar. The system clock wakes through a Qt timer to run them; the manual one runs them inside
 * `advance`. `Timer` and `after` queue on the environment's clock, while `post` goes through Qt's
 * event loop and so runs even when a manual clock stands still.
 */
#include "platform/Clock.h"

#include "platform/Environment.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class SystemClock : public Clock {
public:
    SystemClock()
    {
        m_since.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] {
            const Duration time = elapsed();
            // Counting down from the size at the start keeps an action that reschedules itself
            // without delay from holding up the event loop.
            for (size_t left = m_queue.size(); left > 0 && m_queue.begin()->first <= time; --left)
                runNext();
            queueChanged();
        });
    }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Duration elapsed() const override { return Duration(m_since.elapsed()); }

private:
    void queueChanged() override
    {
        if (!m_queue.empty())
            m_timer.start(std::clamp<Duration>(m_queue.begin()->first - elapsed(), 0ms, 1h));
    }

    QElapsedTimer m_since;
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<SystemClock>();
}

void Clock::schedule(Duration delay, Action action)
{
    m_queue.emplace(elapsed() + std::max(delay, 0ms), std::move(action));
    queueChanged();
}

void Clock::runNext()
{
    // The entry leaves the queue before it runs, so the action may schedule others.
    m_queue.extract(m_queue.begin()).mapped()();
}

ManualClock::ManualClock(const QDateTime& start)
    : m_start(start)
{
}

void ManualClock::advance(Duration duration)
{
    const Duration end = m_elapsed + duration;
    while (!m_queue.empty() && m_queue.begin()->first <= end) {
        // An action sees its own due time; after a stall the time stays where it is instead of
        // going back.
        m_elapsed = std::max(m_elapsed, m_queue.begin()->first);
        runNext();
    }
    m_elapsed = end;
}

struct Timer::Run {
    Duration interval;
    Action action;
    bool repeats;
    bool isOver = false;
};

bool Timer::isActive() const
{
    return m_run && !m_run->isOver;
}

void Timer::run(Duration interval, Action action, bool repeats)
{
    // At 0 ms a repeating timer would keep `ManualClock::advance` in its loop forever.
    m_run = std::make_shared<Run>(Run{repeats ? std::max(interval, 1ms) : interval, std::move(action), repeats});
    arm(m_run);
}

void Timer::arm(const std::shared_ptr<Run>& run)
{
    env().clock->schedule(run->interval, [weak = std::weak_ptr(run)] {
        // This hold lets the action stop or destroy its timer; the repeat queued before it then
        // finds no run.
        const std::shared_ptr<Run> run = weak.lock();
        if (!run)
            return;
        run->isOver = !run->repeats;
        if (run->repeats)
            arm(run);
        run->action();
    });
}

QDateTime now()
{
    return env().clock->now();
}

void after(QObject* owner, Duration delay, Action action)
{
    env().clock->schedule(delay, tiedTo(owner, std::move(action)));
}

void post(QObject* owner, Action action)
{
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}
