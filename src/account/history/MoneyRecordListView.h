#pragma once

#include "Tools/Colors.h"
#include "account/models/MoneyRecordModels.h"
#include "ui/NoDataAlertView.h"
#include "ui/Pager.h"

/// Hands the pager a page of withdrawals, recharges or fund flows. Data of another shape leaves the rows as they are.
template <class Row>
void acceptRecordPage(Pager<Row>& pager, const Answer& answer, const QJsonValue& data)
{
    if (const auto page = fromJson<std::optional<MoneyRecordPage<Row>>>(data))
        pager.accept(answer, page->rows(), page->lastPage());
    else
        pager.fail(answer);
}

/// The paged list of withdrawals or of recharges, with its empty state. Each row is a `Cell`, filled by `assign`.
template <class Row, class Cell, void (Cell::*assign)(const Row&)>
class MoneyRecordListView : public View {
public:
    explicit MoneyRecordListView(Pager<Row>& pager)
        : View(Colors::background)
    {
        auto* dataTableView = add<SwipeLoadListView>();
        dataTableView->pin().fill();
        dataTableView->rowHeight = 80;
        auto* nodataNoticeView = add<NoDataAlertView>();
        nodataNoticeView->pin().fill();
        pager.attach(dataTableView, nodataNoticeView);
        pager.template fillCells<Cell>([](Cell* cell, const Row& row) { (cell->*assign)(row); });
    }
};
