#pragma once

#include "rewards/RewardsBaseVC.h"
#include "rewards/models/FinancialGoldModel.h"
#include "ui/YCCustomAlertView.h"

/// A screen that shows the trial money's summary and moves its earnings to the account.
class TrialEarningsVC : public RewardsBaseVC, public YCCustomAlertViewDelegate {
public:
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

protected:
    void requestAccountInfoData();
    void extractEarnings(const QString& HUDText);

    virtual void summaryArrived() = 0;
    virtual void earningsExtracted(const Answer& answer) = 0;

    /// Empty until a summary has arrived.
    std::optional<FinancialGoldModel> goldModel;
};
