#include "ui/CustomerProgressBar.h"

CustomerProgressBar::CustomerProgressBar()
    : backView(add())
    , fillingView(add())
{
    touches = Touches::None;
    backView->pin().fill();
    fillingView->pin().left().fillY().width(0);
}

void CustomerProgressBar::setProgressValue(qreal fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (std::isnan(fraction) || std::exchange(m_progressValue, fraction) == fraction)
        return;
    m_glide.start(700ms, [this, from = m_shown](qreal t) {
        m_shown = interpolated(from, m_progressValue, t);
        fillingView->pin().width(widthAnchor() * m_shown);
    });
}

void CustomerProgressBar::setProgressTintColor(const QColor& fillingColor, const QColor& trackTintColor)
{
    if (fillingColor.isValid())
        fillingView->setBackgroundColor(fillingColor);
    if (trackTintColor.isValid())
        backView->setBackgroundColor(trackTintColor);
}
