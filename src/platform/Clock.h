#pragma once

#include "platform/Listener.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The time on which every timer, delay and animation runs.
class Clock {
public:
    virtual ~Clock() = default;
    static std::unique_ptr<Clock> system();

    virtual QDateTime now() const = 0;
    /// Time since the clock was made; it never jumps.
    virtual Duration elapsed() const = 0;
    void schedule(Duration delay, Action action);

protected:
    virtual void queueChanged() { }
    /// Runs the earliest action.
    void runNext();

    std::multimap<Duration, Action> m_queue;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(const QDateTime& start);

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    Duration elapsed() const override { return m_elapsed; }
    void advance(Duration duration);
    /// Moves on without running anything, as when the process was stalled.
    void stall(Duration duration) { m_elapsed += duration; }

private:
    QDateTime m_start;
    Duration m_elapsed{};
};

/// A timer that stops with its owner: hold it as a member. Starting it again replaces the earlier run.
class Timer {
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Duration delay, Action action) { run(delay, std::move(action), false); }
    void repeat(Duration interval, Action action) { run(interval, std::move(action), true); }
    void stop() { m_run.reset(); }
    bool isActive() const;

private:
    struct Run;
    void run(Duration interval, Action action, bool repeats);
    static void arm(const std::shared_ptr<Run>& run);

    std::shared_ptr<Run> m_run;
};

QDateTime now();
/// Runs the action after the delay, unless its owner is gone by then.
void after(QObject* owner, Duration delay, Action action);
/// Runs the action once the current event has been handled, unless its owner is gone by then.
void post(QObject* owner, Action action);
