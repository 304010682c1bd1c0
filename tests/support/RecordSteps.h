#pragma once

#include "support/Paying.h"

// Steps through the records and a liquidation, for a signed-in user.

/// Replaces the data of the next answer to the action, which stays a success.
void scriptData(const QString& action, const QByteArray& json);
/// From the home tab to "可变现", "变现中" or "已变现".
void openLiquidationList(const QString& state);
/// From the home tab to the form for the first holding that can be liquidated.
void openLiquidationForm();
/// On from the form, through the review, until the pay sheet waits for its "确定".
void prepareLiquidation(const QString& rate = "8.5", const QString& amount = "1000");
/// The cards of a class that are in view, from the top.
template <class Cell>
QList<Cell*> cardsOnScreen()
{
    QList<Cell*> cards;
    for (TableCell* cell : onScreen<TableView>()->visibleCells())
        cards << static_cast<Cell*>(cell);
    std::ranges::sort(cards, {}, &TableCell::indexPath);
    return cards;
}
/// The control of this name on the first card in view.
View* onFirstCard(const QString& name);
/// The texts that a view shows, back to front.
QStringList textsOf(const View* view);
