#include "ui/Countdown.h"

#include "platform/Environment.h"

void Countdown::start(qint64 seconds, Tick tick)
{
    m_start = env().clock->elapsed();
    m_seconds = seconds;
    m_tick = std::move(tick);
    awaitNextSecond();
}

void Countdown::awaitNextSecond()
{
    m_timer.start(1s - (env().clock->elapsed() - m_start) % 1s, [this] {
        awaitNextSecond();
        notify(m_tick, m_seconds - (env().clock->elapsed() - m_start) / 1s);
    });
}
