#pragma once

#include "Tools/Colors.h"
#include "platform/Button.h"
#include "ui/Countdown.h"

/// The button that asks for an SMS code. Send the request from `onTap`, and call `startCountdown()` once the service
/// has accepted it; taps are ignored until the count has run out.
///
///     add<SmsCodeButton>(SmsCodeButton::Looks{.ready = {"免费获取", Colors::green}, .again = {"重新获取",
///     Colors::green}});
class SmsCodeButton : public Button {
public:
    struct Look {
        QString title;
        /// Invalid for none.
        QColor background = {};
        QColor titleColor = Qt::white;
    };
    struct Looks {
        Look ready = {"免费获取动态码", Colors::orange};
        /// "%1" stands for the seconds left.
        Look counting = {"%1秒", Colors::line, Colors::grey66};
        /// The title of the count's first second, with "%1". When empty, the button stays as it is for that second.
        QString firstTitle = {};
        Look again = {"重新获取", Colors::orange};
    };

    explicit SmsCodeButton(const Looks& looks, qreal fontSize = 14, int seconds = 120);

    void startCountdown();
    /// Ends a running count early, as after a refused request.
    void endCountdown();
    bool isCounting() const { return m_countdown.isRunning(); }

    void setPressed(bool pressed) override { Button::setPressed(pressed && !isCounting()); }
    void tapped(QPointF point) override;

private:
    void wear(const Look& look);
    void showSeconds(QString title, qint64 seconds);

    Looks m_looks;
    int m_seconds;
    Countdown m_countdown;
};
