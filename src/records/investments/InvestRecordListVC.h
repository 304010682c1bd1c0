/*
 * Declares the page that joins the investment list to its requests and to the pages behind its
 * cards. It is the list view's delegate by private inheritance, so the list can call it back while
 * other code cannot use it as one.
 */
#pragma once

#include "core/BaseVC.h"
#include "records/investments/InvestRecordListView.h"

/// The user's investments, ten a page. Whatever its title, it opens on all families and on those still being repaid.
class InvestRecordListVC : public BaseVC, private InvestRecordListViewDelegate {
public:
    explicit InvestRecordListVC(const QString& title = "投资记录");

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void requestInvestListData(const Params& params);
    // Asks again with one parameter of the current query replaced.
    void reloadWith(const QString& key, const QString& value);

    void investRecordListViewRefreshDataWithRecordType(int tab) override;
    void investRecordListViewRefreshDataWithhkDateAsc(bool ascending) override;
    void investRecordListViewRefreshDataWithjyDateAsc(bool ascending) override;
    void investRecordListViewCellDidSelectWithIndexPath(const InvestRecordListModel& record) override;
    void investRecordListViewCheckContractWithIndexPath(const InvestRecordListModel& record) override;
    void investRecordListViewRepayListWithIndexPath(const InvestRecordListModel& record) override;
    void investRecordListViewBianXianWithIndexPath(const InvestRecordListModel& record) override;

    // Null until viewDidLoad, like noRecordView; the request and delegate methods rely on both.
    InvestRecordListView* investListView = nullptr;
    // Stands in for the whole list, header included, when an answer holds no model.
    View* noRecordView = nullptr;
};
