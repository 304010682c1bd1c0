#pragma once

#include "rewards/TrialEarningsVC.h"
#include "rewards/gold/FinancialGoldView.h"

/// The trial money shown as exclusive financial gold, with its record lists on screens of their own.
class FinancialGoldVC : public TrialEarningsVC, private FinancialGoldViewDelegate {
public:
    void viewDidLoad() override;

    void customAlertSureBtnClickWithAlertTag(qint64) override { goToDetails(); }
    void customAlertCancelBtnClickWithAlertTag(qint64) override { pop(); }

private:
    void summaryArrived() override;
    void earningsExtracted(const Answer& answer) override;
    void financialGoldViewCellDidSelectedWithIndexPath(IndexPath path) override;
    void financialGoldViewExtractYield() override;
    void financialGoldViewCheckRules() override { checkRules(); }
    void checkRules();
    /// Opens the project that the last extraction named, if it named one.
    void goToDetails();

    FinancialGoldView* goldView = nullptr;
    Text m_extractedProjectId;
};
