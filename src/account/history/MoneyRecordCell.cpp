/*
 * Builds the white card that withdrawal and recharge cells share, with the time below the amount
 * and the status at the right. A subclass chooses the text's left edge and the status size, then
 * fills the labels.
 */
#include "account/history/MoneyRecordCell.h"

#include "Tools/Colors.h"

// `card` is declared before the labels, so it already exists when their initialisers add to it.
MoneyRecordCell::MoneyRecordCell(qreal textLeft, qreal statusFontSize)
    : card(add(Qt::white))
    , moneyLab(card->add<Label>("", 20))
    , timeLab(card->add<Label>("", 12, Colors::grey(140)))
    , statusLab(card->add<Label>("", statusFontSize, Qt::black, Qt::AlignRight))
{
    highlightsWhenPressed = false;
    setBackgroundColor(Colors::background);
    card->setBorder(0.5, Colors::line);
    card->pin().fillX(5).top(5).bottom();
    statusLab->pin().right(12).width(55).fillY();
    moneyLab->setShrinksToFit(true);
    moneyLab->pin().left(textLeft).before(statusLab).top(13).height(25);
    timeLab->pin().matchX(moneyLab).top(48).height(20);
}
