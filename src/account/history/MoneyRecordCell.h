#pragma once

#include "platform/Label.h"
#include "platform/TableView.h"

/// The card of one withdrawal or recharge: amount, time and outcome.
class MoneyRecordCell : public TableCell {
protected:
    MoneyRecordCell(qreal textLeft, qreal statusFontSize);

    View* const card;
    Label* const moneyLab;
    Label* const timeLab;
    Label* const statusLab;
};
