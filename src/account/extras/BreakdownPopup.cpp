/*
 * Builds the card from top to bottom, with m_filled as the height used so far. The constructor
 * lays out the title, a rule and the unit line, which leaves m_filled at 70. Subclasses then call
 * addAmount() for each line and addTotal() once at the end. Taps and Escape go to the subclass
 * through RemoveQuestion().
 */
#include "account/extras/BreakdownPopup.h"

#include "Tools/Colors.h"
#include "account/tab/WealthHomeFirstPartView.h"
#include "platform/Environment.h"

#include <QKeyEvent>

namespace {

constexpr qreal titleHeight = 40;
constexpr qreal lineHeight = 30;

} // namespace

BreakdownPopup::BreakdownPopup(const QString& title, qreal cardTop)
    : View(Colors::black(0.28f))
    , m_card(add(Colors::background))
{
    isModal = true;
    setFrame(0, 0, screenWidth(), screenHeight());
    onTap = [this] { RemoveQuestion(); };
    m_card->setCornerRadius(7);
    // Never above the foot of the balance: a card edge through its large digits would look like a fault.
    m_card->pin().fillX(35).top(std::max(cardTop, WealthHomeFirstPartView::partHeight));

    m_card->add<Label>(title, 20, ink, Qt::AlignHCenter)->pin().fillX().top().height(titleHeight);
    m_filled = titleHeight;
    addRule();
    m_card->add<Label>("金额（元）", 15, ink)->pin().right(20).top(m_filled).height(lineHeight);
    m_filled += lineHeight;
}

void BreakdownPopup::addRule()
{
    // Drawn at the current height without advancing it, so the next line starts at the same place.
    m_card->add(Colors::grey(223))->pin().fillX().top(m_filled).height(1);
}

Label* BreakdownPopup::addAmount(const QString& name, const QColor& color)
{
    auto* caption = m_card->add<Label>(name, 15, ink);
    caption->pin().left(15).top(m_filled).height(lineHeight);
    auto* amount = m_card->add<Label>("", 15, color, Qt::AlignRight);
    amount->setShrinksToFit(true);
    amount->pin().after(caption, 4).right(30).matchY(caption);
    m_filled += lineHeight;
    return amount;
}

Label* BreakdownPopup::addTotal(const QString& name)
{
    addRule();
    m_filled += 4;
    Label* total = addAmount(name, {41, 176, 31});
    // The card gets its height only here. With three amounts, m_filled goes from 70 to 160, then
    // to 164 and 194, and the card is 200 high.
    m_card->pin().height(m_filled + 6);
    return total;
}

bool BreakdownPopup::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        RemoveQuestion();
    // Answered for other keys too, not just for Escape.
    return true;
}
