/*
 * Builds a dimmable layer with a round card of two buttons, which springs open at once and shrinks
 * away after an answer. One animation object serves both movements.
 */
#include "invest/success/LeaveConfirmation.h"

#include "Tools/Colors.h"
#include "platform/Button.h"
#include "platform/Label.h"

namespace {

constexpr qreal diameter = 240;
constexpr Duration bounceTime = 400ms;

} // namespace

LeaveConfirmation::LeaveConfirmation(const StyledText& message, const Choice& leave, const Choice& stay)
    : m_circle(add(Qt::white))
{
    pin().fill();
    m_circle->setCornerRadius(diameter / 2);
    m_circle->pin().size(diameter, diameter).centerX().centerY(-24);
    auto* text = m_circle->add<Label>(message, 16, Qt::black, Qt::AlignHCenter);
    text->setNumberOfLines(3);
    text->setLineSpacing(3);
    text->pin().fillX(40).top(52).height(80);

    const auto addButton = [this](const Choice& choice, const QColor& color, qreal left) {
        auto* button = m_circle->add<Button>(choice.title, 16);
        button->setBackgroundColor(color);
        button->setCornerRadius(15);
        // The two buttons sit evenly in the circle of 240: 18 + 95 leaves 14 before 127, and 127 +
        // 95 leaves 18 at the right.
        button->setFrame(left, 139, 95, 33);
        button->onTap = [this, action = choice.action] {
            // Only the first tap counts; later ones, on either button, would run a second action
            // while the card shrinks.
            if (std::exchange(m_isClosing, true))
                return;
            m_bounce.start(
                bounceTime, [this](qreal t) { m_circle->setTransform(1 - t); }, [this] { remove(); },
                QEasingCurve::InBack);
            // The action runs at once and does not wait for the card to go.
            action();
        };
    };
    addButton(leave, Colors::grey99, 18);
    addButton(stay, QColor(246, 135, 22), 127);

    m_circle->setTransform(0.01);
    m_bounce.start(
        bounceTime, [this](qreal t) { m_circle->setTransform(t); }, {}, QEasingCurve::OutBack);
}
