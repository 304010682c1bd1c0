#pragma once

#include "rewards/models/FinancialGoldModel.h"
#include "ui/NoRecordView.h"
#include "ui/Pager.h"
#include "ui/RefreshSingleView.h"

/// One page of the trial-money screen: a paged list with its empty state.
template <class Record>
class ExperienceGoldRecordListView : public View {
public:
    /// Goes back to the top, since only the first page will be left, and asks for that page.
    void restart()
    {
        contentTable->setContentOffset({});
        pager.refresh();
    }

    Pager<Record> pager;

protected:
    ExperienceGoldRecordListView()
        : contentTable(add<RefreshSingleView>())
    {
        auto* noRecordView = add<NoRecordView>();
        contentTable->pin().fill();
        noRecordView->pin().fill();
        pager.pageKey = "page";
        pager.attach(contentTable, noRecordView);
    }

    RefreshSingleView* const contentTable;
};

/// The trial money received.
class ExperienceGoldAcquireRecordListView : public ExperienceGoldRecordListView<FinancialGoldEarnRecordModel> {
public:
    ExperienceGoldAcquireRecordListView();

    void reloadInvestList(const Answer& answer);
};

/// The investments made with it.
class ExperienceGoldUseRecordListView : public ExperienceGoldRecordListView<FinancialGoldInvestRecordModel> {
public:
    ExperienceGoldUseRecordListView();

    void reloadInvestList(const Answer& answer);

private:
    /// The pending earnings of the last page received, which the first row shows.
    Text sumYie;
};
