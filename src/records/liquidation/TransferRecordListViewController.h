#pragma once

#include "core/BaseVC.h"
#include "records/liquidation/TransferRecordListView.h"

/// The user's holdings in one state of liquidation. From here a liquidation is started or cancelled.
class TransferRecordListViewController : public BaseVC, private TransferRecordListViewDelegate {
public:
    /// `itemsNum` stands in the navigation bar until the service has counted again.
    TransferRecordListViewController(const QString& title, TransferState state, qint64 itemsNum = 0);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void createNavItem();
    void showCount(qint64 count);
    void requestWithOverlay(const QString& url, const Params& params);
    void refreshContentData();
    void showPage(const Answer& answer);

    void transferRecordListViewDidSelectWithIndexPath(const TransferRecordListModel& holding) override;
    void transferRecordListViewCheckContractWithIndexPath(const TransferRecordListModel& holding) override;
    void transferRecordListViewRepayListWithIndexPath(const TransferRecordListModel& holding) override;
    void transferRecordListViewBianXianWithIndexPath(const TransferRecordListModel& holding) override;

    TransferState m_state;
    qint64 itemsNum;
    Label* m_count = nullptr;
    TransferRecordListView* transferListView = nullptr;
};
