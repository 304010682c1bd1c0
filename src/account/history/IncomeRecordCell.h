#pragma once

#include "account/models/MoneyRecordModels.h"
#include "platform/Label.h"
#include "platform/TableView.h"

/// One movement of money on the time line: what came in on the left, what went out on the right.
class IncomeRecordCell : public TableCell {
public:
    IncomeRecordCell();

    static qreal heightFor(const IncomeRecordModel& record);
    void incomeRecordCellAssignValueWithModel(const IncomeRecordModel& record);

private:
    Label* statusLab;
    Label* timeLab;
    Label* leftMoneyLab;
    Label* rightMoneyLab;
    Label* availableMoneyValueLab;
    Label* remarkTitleLab;
};
