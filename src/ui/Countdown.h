#pragma once

#include "platform/Clock.h"

/// Counts whole seconds towards a deadline, so that a late tick never makes the count lag. Hold it as a member.
class Countdown {
public:
    /// Gets the seconds left, which go on below zero until the countdown is stopped.
    using Tick = std::function<void(qint64 secondsLeft)>;

    /// The first tick comes after one second.
    void start(qint64 seconds, Tick tick);
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

private:
    void awaitNextSecond();

    Timer m_timer;
    Duration m_start{};
    qint64 m_seconds = 0;
    Tick m_tick;
};
