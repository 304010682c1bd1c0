#pragma once

#include "records/investments/InvestRecordListNormalCell.h"
#include "records/presale/InvestRecordListYuShouCell.h"
#include "ui/Pager.h"

class InvestRecordListViewDelegate : public Listener {
public:
    /// 0 for "待回款", 1 for "回款结束".
    virtual void investRecordListViewRefreshDataWithRecordType(int tab) = 0;
    /// The order by repayment date, and the one by deal date.
    virtual void investRecordListViewRefreshDataWithhkDateAsc(bool ascending) = 0;
    virtual void investRecordListViewRefreshDataWithjyDateAsc(bool ascending) = 0;

    virtual void investRecordListViewCellDidSelectWithIndexPath(const InvestRecordListModel& record) = 0;
    virtual void investRecordListViewCheckContractWithIndexPath(const InvestRecordListModel&) { }
    virtual void investRecordListViewRepayListWithIndexPath(const InvestRecordListModel&) { }
    /// A pre-sale card's "立即变现".
    virtual void investRecordListViewBianXianWithIndexPath(const InvestRecordListModel&) { }
};

/// The record cards, under a fixed header with the user's totals, two tabs and two sort buttons. A pre-sale holding
/// has a card of its own, on a time line with its reservation date.
class InvestRecordListView : public View,
                             private InvestRecordListNormalCellDelegate,
                             private InvestRecordListYuShouCellDelegate {
public:
    InvestRecordListView();

    /// Fills the header, and hands the answer's page to the pager.
    void reloadInvestList(const Answer& answer, const InvestRecordModel& model);

    Guarded<InvestRecordListViewDelegate> investListDelegate;
    /// The owner sends its requests.
    Pager<InvestRecordListModel> pager;

private:
    View* addSummary(View* header);
    View* addTabs(View* header, View* above);
    void addSortRow(View* header, View* above);
    Button* addSortButton(View* row, const QString& title, void (InvestRecordListViewDelegate::*report)(bool));
    void addTable(View* above);
    TableCell* cellFor(IndexPath path);
    void showTab(int tab);
    void report(void (InvestRecordListViewDelegate::*operation)(const InvestRecordListModel&), IndexPath path);

    void investRecordListNormalCellCheckContractWithIndexPath(IndexPath path) override;
    void investRecordListNormalCellRepayListWithIndexPath(IndexPath path) override;
    void investRecordListYuShouCellBianXianWithIndexPath(IndexPath path) override;
    void investRecordListYuShouCellLookOrderContractWithIndexPath(IndexPath path) override;
    void investRecordListYuShouCellRepayListWithIndexPath(IndexPath path) override;

    Label* m_principal = nullptr;
    Label* m_earnings = nullptr;
    QList<Button*> m_tabs;
    View* m_indicator = nullptr;
    Label* productNumLabel = nullptr;
    SwipeLoadListView* contentTable = nullptr;
};
