#pragma once

#include "detail/calculator/FinancialBaseVC.h"
#include "detail/pages/SafegradeView.h"

/// The classic detail's guarantee page: how the project is secured.
class SafegradeVC : public FinancialBaseVC {
public:
    explicit SafegradeVC(const ClassicProject& project)
        : FinancialBaseVC(project)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    SafegradeView* m_body = nullptr;
};
