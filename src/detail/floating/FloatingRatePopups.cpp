/*
 * Lays the yield popup and the formula side by side, the formula one screen width to the right,
 * and slides both together to change between them. A tap on the dimming and the Escape key go back
 * one step: from the formula to the yield, and from the yield to closing.
 */
#include "detail/floating/FloatingRatePopups.h"

#include "Tools/Colors.h"
#include "detail/floating/SuperFloatCaluateView.h"
#include "platform/Environment.h"

#include <QKeyEvent>

#include <numbers>

FloatingRatePopups::FloatingRatePopups()
{
    isModal = true;
    pin().fill();
    View* dimming = add(Colors::black(0.7f));
    dimming->pin().fill();
    dimming->onTap = [this] { stepBack(); };

    m_yield = add<SuperEarnExplainView>();
    m_yield->delegate = this;
    m_yield->pin().fillX(15).centerY().height(395);
    m_formula = add<SuperFloatCaluateView>();
    m_formula->pin().fillX().centerY().height(100);
    m_formula->setTranslation({screenWidth(), 0});
    m_formula->hide();
    shake();
}

void FloatingRatePopups::shake()
{
    m_shake.start(
        100ms,
        [this](qreal t) {
            // The sine runs through 4π, so the popup swings twice by 10 to either side within 100
            // ms and ends where it began.
            m_yield->setTranslation({-10 * std::sin(4 * std::numbers::pi * t), 0});
        },
        {}, QEasingCurve::Linear);
}

void FloatingRatePopups::slide(bool toFormula)
{
    // The shake moves m_yield by its translation too, so it has to end before the slide sets it.
    m_shake.finish();
    m_showsFormula = toFormula;
    m_formula->show();
    m_yield->animateTranslation({toFormula ? -screenWidth() : 0, 0}, 700ms);
    // The end of the slide reads the member, not `toFormula`, so that it follows the latest
    // direction if the user has turned back meanwhile.
    m_formula->animateTranslation({toFormula ? 0 : screenWidth(), 0}, 700ms,
                                  [this] { m_formula->setVisible(m_showsFormula); });
}

void FloatingRatePopups::stepBack()
{
    m_showsFormula ? slide(false) : superEarnExplainViewDidDismiss();
}

void FloatingRatePopups::superEarnExplainViewDidDismiss()
{
    // Further taps during the 500 ms fade do not start the closing again.
    if (std::exchange(m_isClosing, true))
        return;
    m_yield->animateScale(0.005, 500ms);
    animateAlpha(0, 500ms, [this] { remove(); });
}

bool FloatingRatePopups::keyPressed(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    stepBack();
    return true;
}
