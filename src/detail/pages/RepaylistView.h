#pragma once

#include "detail/models/RepaylistModel.h"
#include "platform/Views.h"

class NoDataAlertView;

class RepayDelegat : public Listener {
public:
    /// The plan was swiped down, or its list pulled down at its top.
    virtual void downSwipe2() = 0;
};

/// A repayment plan: what it is computed for, its totals and its periods.
class RepaylistView : public View {
public:
    RepaylistView();

    void showPlan(const RepaylistModel& plan);

    Guarded<RepayDelegat> delegat;

private:
    void greatViewtopViewdata(const RepaylistModel& plan);
    void swipedDown();

    TableView* m_table;
    Label* m_intro;
    QList<Label*> m_totals;
    NoDataAlertView* m_noData;
    QList<RepaylistDataModel> m_periods;
};
