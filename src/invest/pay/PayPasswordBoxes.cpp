/*
 * Shows how many password digits are typed by revealing that many of six dots made in advance; the
 * digits themselves never come here.
 */
#include "invest/pay/PayPasswordBoxes.h"

PayPasswordBoxes::PayPasswordBoxes(const Picture& background, qreal dotSize)
    : ImageView(background)
{
    setAccessibleName("六位密码");
    for (int index = 0; index < length; ++index) {
        m_dots << add<ImageView>("papasscode_marker");
        // Centres the dot in its sixth of the width: 1/12 for the first, 11/12 for the last.
        m_dots.last()->pin().size(dotSize, dotSize).centerX(widthAnchor() * ((index + 0.5) / length)).centerY();
    }
    setCount(0);
}

int PayPasswordBoxes::count() const
{
    return int(std::ranges::count(m_dots, false, &View::isHidden));
}

void PayPasswordBoxes::setCount(qsizetype digits)
{
    for (int index = 0; index < length; ++index)
        m_dots[index]->setVisible(index < digits);
}
