/*
 * Joins the invest bar and calculator of the base with a paged list that asks this controller for
 * its pages.
 */
#pragma once

#include "detail/calculator/FinancialBaseVC.h"
#include "detail/pages/InestRecordView.h"

/// The classic detail's bid history.
class InestRecoedVC : public FinancialBaseVC, public InestRecordDelegat {
public:
    explicit InestRecoedVC(const ClassicProject& project)
        : FinancialBaseVC(project)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    void NowpagereloadData(const Params& page) override;

private:
    // Null until viewDidLoad(), which creates it before a page is requested.
    InestRecordView* m_body = nullptr;
};
