#pragma once

#include "rewards/gold/FinancialGoldCells.h"
#include "rewards/models/FinancialGoldModel.h"

class FinancialGoldViewDelegate : public Listener {
public:
    virtual void financialGoldViewCellDidSelectedWithIndexPath(IndexPath path) = 0;
    virtual void financialGoldViewExtractYield() = 0;
    virtual void financialGoldViewCheckRules() = 0;
};

/// An amount as the financial-gold screens show it: "0.0" when there is none.
QString goldAmount(const QString& amount);

/// A band that leads to the rules, then the money held, the earnings to come and the earnings to extract.
class FinancialGoldView : public View {
public:
    FinancialGoldView();

    void FinancialGoldViewAssignValue(const FinancialGoldModel& summary);

    Guarded<FinancialGoldViewDelegate> goldDelegate;

private:
    View* makeBand();
    TableCell* cellForRow(int row);
    bool isLast(int row) const { return row + 1 == goldContentArray.size(); }

    TableView* goldTableView;
    QList<FinancialGoldRow> goldContentArray;
};
