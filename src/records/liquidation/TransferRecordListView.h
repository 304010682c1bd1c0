#pragma once

#include "records/liquidation/TransferRecordListCell.h"
#include "ui/Pager.h"

class TransferRecordListViewDelegate : public Listener {
public:
    virtual void transferRecordListViewDidSelectWithIndexPath(const TransferRecordListModel& holding) = 0;
    virtual void transferRecordListViewCheckContractWithIndexPath(const TransferRecordListModel&) { }
    virtual void transferRecordListViewRepayListWithIndexPath(const TransferRecordListModel&) { }
    virtual void transferRecordListViewBianXianWithIndexPath(const TransferRecordListModel&) { }
};

/// The cards of a liquidation list.
class TransferRecordListView : public View, private TransferRecordListCellDelegate {
public:
    TransferRecordListView();

    Guarded<TransferRecordListViewDelegate> transferDelegate;
    /// The owner sends its requests and hands it the answers.
    Pager<TransferRecordListModel> pager;

private:
    void report(void (TransferRecordListViewDelegate::*operation)(const TransferRecordListModel&), IndexPath path);

    void transferRecordListCellCheckContractWithIndexPath(IndexPath path) override;
    void transferRecordListCellRepayListWithIndexPath(IndexPath path) override;
    void transferRecordListCellBianXianWithIndexPath(IndexPath path) override;
};
