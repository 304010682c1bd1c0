/*
 * Switches a button between its ready, counting and again looks, driven by a countdown that also
 * blocks taps while it runs.
 */
#include "ui/SmsCodeButton.h"

SmsCodeButton::SmsCodeButton(const Looks& looks, qreal fontSize, int seconds)
    : Button("", fontSize)
    , m_looks(looks)
    , m_seconds(seconds)
{
    setCornerRadius(4);
    wear(looks.ready);
}

void SmsCodeButton::startCountdown()
{
    if (!m_looks.firstTitle.isEmpty())
        showSeconds(m_looks.firstTitle, m_seconds);
    m_countdown.start(m_seconds,
                      [this](qint64 left) { left > 0 ? showSeconds(m_looks.counting.title, left) : endCountdown(); });
}

void SmsCodeButton::endCountdown()
{
    // Without this, a call with no count running would replace the ready look by the again look.
    if (!isCounting())
        return;
    m_countdown.stop();
    wear(m_looks.again);
}

void SmsCodeButton::tapped(QPointF point)
{
    if (!isCounting())
        Button::tapped(point);
}

void SmsCodeButton::wear(const Look& look)
{
    setTitle(look.title);
    setTitleColor(look.titleColor);
    setBackgroundColor(look.background);
}

// The title is taken by value because replace() edits it in place: "%1秒" with 59 becomes "59秒".
void SmsCodeButton::showSeconds(QString title, qint64 seconds)
{
    wear({title.replace("%1", QString::number(seconds)), m_looks.counting.background, m_looks.counting.titleColor});
}
