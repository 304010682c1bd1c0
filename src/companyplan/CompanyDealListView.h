#pragma once

#include "companyplan/models/CompanyDealBaseModel.h"
#include "market/models/ListedProject.h"
#include "platform/Views.h"
#include "ui/Pager.h"

class CompanyDealListViewDelegate : public Listener {
public:
    virtual void companyDealListViewCellDidSelect(const ListedProject&) { }
    virtual void tenderRemindBtnClicked(const ListedProject&) { }
    virtual void investImmediatelyBtnClicked(const ListedProject&) { }
    virtual void companyDealListViewInviteFriends() { }
    /// Gets the fields of the page to ask for.
    virtual void companyDealListViewRefreshData(const Params&) { }
};

/// The plan's logo and totals over the paged cards of its projects.
class CompanyDealListView : public View {
public:
    CompanyDealListView();

    void companyDealListViewTopAssignValueWithModel(const CompanyDealBaseModel& model);

    /// Asks for the first page of the query; the cards stay until it arrives.
    void refresh(const Params& query) { m_pager.refresh(query); }
    void companyDealListViewReloadData(const Answer& answer, const ProjectPage& page);
    void companyDealListViewReloadWithNoDataState(const Answer& answer) { m_pager.fail(answer); }
    void changeRemind(const QString& projectId, const FinancialbillModel& remind);

    /// A compact card of the row, which the caller owns; null where there is no such row.
    View* customBoardTopView(qsizetype row) const;

    Guarded<CompanyDealListViewDelegate> companyDelegate;

private:
    View* addHeader();
    void addTable(View* header);
    /// Calls the listener's operation, if there is a listener.
    template <class Operation, class... Arguments>
    void report(Operation operation, const Arguments&... arguments);

    ImageView* imagelogo = nullptr;
    Label* workelabel = nullptr;
    Label* caselabel = nullptr;
    Label* moneylabel = nullptr;
    SwipeLoadListView* contentTableView = nullptr;
    Pager<ListedProject> m_pager;
};
