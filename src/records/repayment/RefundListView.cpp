/*
 * Shows a repayment plan as a fixed header of totals over a table of periods. The constructor
 * wires the table's callbacks to dataSource, so the rows come from whatever that list holds when
 * the table asks. New data enters through refundListViewReloadDataWithDataArr(), which fills the
 * totals, replaces the list and then has one method refresh the table and the notice together.
 */
#include "records/repayment/RefundListView.h"

#include "Tools/Colors.h"
#include "records/repayment/RefundListCell.h"
#include "ui/NoDataAlertView.h"

RefundListView::RefundListView()
{
    View* header = addHeader();
    dataTableView = add<TableView>();
    dataTableView->setBackgroundColor(Qt::transparent);
    dataTableView->pin().fillX().below(header).bottom();
    dataTableView->rowHeight = 55;
    dataTableView->numberOfRows = [this](int) { return dataSource.size(); };
    dataTableView->cellForRow = [this](IndexPath path) {
        auto* cell = dataTableView->dequeue<RefundListCell>();
        cell->refundListCellAssignValueWithModel(dataSource.value(path.row));
        return cell;
    };

    // Fills the whole view, so while it is visible it takes the place of the header as well as the
    // table.
    nodataNoticeView = add<NoDataAlertView>();
    nodataNoticeView->setBackgroundColor(Colors::greyF0);
    nodataNoticeView->pin().fill();
    nodataNoticeView->hide();
}

View* RefundListView::addHeader()
{
    View* header = add(QColor(Qt::white));
    header->pin().fillX().top().height(150);
    header->add<Label>("单位: 元", 17, Colors::grey66, Qt::AlignRight)->pin().fillX(10).top().height(43);
    // The lines bound two bands: the titles take 44 to 87 and the totals 88 to 149, where the last
    // line ends the header at 150.
    for (const qreal y : {43, 87, 149})
        header->add(Colors::line)->pin().fillX().top(y).height(1);

    const QStringList titles{"应收回款", "应收本金", "应收利息", "剩余本金"};
    for (int column = 0; column < titles.size(); ++column) {
        RefundListCell::addColumn(header, column, boldFont(14), Qt::black, 44, 43)->setText(titles[column]);
        m_totals << RefundListCell::addColumn(header, column, boldFont(14), Colors::grey66, 88, 61);
    }
    return header;
}

void RefundListView::refundListViewReloadDataWithDataArr(const RefundModel& plan)
{
    // The indexes follow the order of the titles in addHeader(), so moving a title means moving
    // its index here too.
    m_totals[0]->setText(plan.sum_pri_interest);
    m_totals[1]->setText(plan.sum_principal);
    m_totals[2]->setText(plan.sum_yield);
    if (!plan.list)
        return;
    // Reached only with a list; a plan without one updates the totals and leaves the rows and the
    // notice as they are.
    dataSource = *plan.list;
    refundListViewReloadWithNoDataState();
}

void RefundListView::refundListViewReloadWithNoDataState()
{
    nodataNoticeView->setVisible(dataSource.isEmpty());
    dataTableView->reloadData();
}
