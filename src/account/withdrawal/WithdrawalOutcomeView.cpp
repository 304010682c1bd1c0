/*
 * Places an icon and a title at positions derived from the view's and the screen's size, and lets
 * subclasses stack notes beneath, each below a view that they pass in.
 */
#include "account/withdrawal/WithdrawalOutcomeView.h"

#include "Tools/Colors.h"

WithdrawalOutcomeView::WithdrawalOutcomeView(const Picture& icon, const QString& title)
    : m_title(add<Label>(title, 20, Colors::green))
{
    add<ImageView>(icon)->pin().size(75, 75).centerX().top(heightAnchor() / 6 - 20);
    m_title->pin().centerX().top(screenWidth() / 6 + 105).height(30);
}

Label* WithdrawalOutcomeView::addNote(const QString& text, View* above, qreal gap, Qt::Alignment alignment)
{
    auto* note = add<Label>(text, 15, Colors::grey88, alignment);
    note->setShrinksToFit(true);
    note->pin().fillX(20).below(above, gap).height(30);
    return note;
}
