#include "records/liquidation/TransferRecordListView.h"

#include "ui/NoDataAlertView.h"

using Delegate = TransferRecordListViewDelegate;

TransferRecordListView::TransferRecordListView()
{
    auto* table = add<SwipeLoadListView>();
    table->setBackgroundColor(Qt::transparent);
    table->pin().fill();
    auto* nodataNoticeView = add<NoDataAlertView>();
    nodataNoticeView->pin().fill();

    pager.attach(table, nodataNoticeView);
    table->heightForRow = [this](IndexPath path) { return TransferRecordListCell::heightFor(pager.row(path.row)); };
    table->cellForRow = [this, table](IndexPath path) {
        auto* cell = table->dequeue<TransferRecordListCell>();
        cell->transferDelegate = this;
        cell->transferRecordListCellReloadWithModel(pager.row(path.row), path.row == 0);
        return cell;
    };
    table->didSelectRow = [this](IndexPath path) {
        report(&Delegate::transferRecordListViewDidSelectWithIndexPath, path);
    };
}

void TransferRecordListView::report(void (Delegate::*operation)(const TransferRecordListModel&), IndexPath path)
{
    if (transferDelegate)
        (transferDelegate.get()->*operation)(pager.row(path.row));
}

void TransferRecordListView::transferRecordListCellCheckContractWithIndexPath(IndexPath path)
{
    report(&Delegate::transferRecordListViewCheckContractWithIndexPath, path);
}

void TransferRecordListView::transferRecordListCellRepayListWithIndexPath(IndexPath path)
{
    report(&Delegate::transferRecordListViewRepayListWithIndexPath, path);
}

void TransferRecordListView::transferRecordListCellBianXianWithIndexPath(IndexPath path)
{
    report(&Delegate::transferRecordListViewBianXianWithIndexPath, path);
}
