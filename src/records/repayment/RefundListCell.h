#pragma once

#include "platform/Views.h"
#include "records/models/RefundModel.h"

/// One period of a repayment plan: its date over four amounts.
class RefundListCell : public TableCell {
public:
    RefundListCell();

    /// Adds a label in one of the four columns, which the plan's header shares.
    static Label* addColumn(View* parent, int column, const QFont& font, const QColor& color, qreal top, qreal height);
    void refundListCellAssignValueWithModel(const RefundListModel& period);

private:
    Label* timeLab;
    Label* statusLab;
    QList<Label*> m_amounts;
};
