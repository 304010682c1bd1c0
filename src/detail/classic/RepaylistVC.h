/*
 * Shows the repayment plan between the title and the invest bar that the base provides.
 */
#pragma once

#include "detail/calculator/FinancialBaseVC.h"
#include "detail/pages/RepaylistView.h"

/// The classic detail's repayment plan.
class RepaylistVC : public FinancialBaseVC {
public:
    explicit RepaylistVC(const ClassicProject& project)
        : FinancialBaseVC(project)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    // Null until viewDidLoad(), which creates it before sending the request.
    RepaylistView* m_body = nullptr;
};
