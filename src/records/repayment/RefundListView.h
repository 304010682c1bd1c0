#pragma once

#include "platform/Views.h"
#include "records/models/RefundModel.h"

/// The periods of a repayment plan, under their totals.
class RefundListView : public View {
public:
    RefundListView();

    void refundListViewReloadDataWithDataArr(const RefundModel& plan);
    /// Says that there is nothing to show, unless there are periods.
    void refundListViewReloadWithNoDataState();

private:
    View* addHeader();

    QList<RefundListModel> dataSource;
    /// One for each column.
    QList<Label*> m_totals;
    TableView* dataTableView = nullptr;
    View* nodataNoticeView = nullptr;
};
