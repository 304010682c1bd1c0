#pragma once

#include "detail/models/InestRecListModel.h"
#include "ui/Pager.h"

class InestRecordDelegat : public Listener {
public:
    /// A page of bids is wanted; `page` holds its number. Hand the outcome back to the view.
    virtual void NowpagereloadData(const Params& page) = 0;
    /// The list was pulled far down at its top.
    virtual void downSwipe3() { }
};

/// The bids on a project, page by page.
class InestRecordView : public View {
public:
    InestRecordView();

    /// Asks for the first page, unless it has arrived or is on its way.
    void loadFirstPage();
    void reloadInvestList(const Answer& answer);
    void pageFailed(const Answer& answer) { m_pager.fail(answer); }

    Guarded<InestRecordDelegat> delegat;

private:
    Pager<InestRecModel> m_pager;
};
