/*
 * A screen for one recharge, which keeps its own constant copy of the model until loading turns it
 * into lines.
 */
#pragma once

#include "account/models/MoneyRecordModels.h"
#include "core/BaseVC.h"

/// One recharge.
class RechargeDetailViewController : public BaseVC {
public:
    explicit RechargeDetailViewController(const RechargeDetailModel& model)
        : detailModel(model)
    {
    }

    void viewDidLoad() override;

private:
    const RechargeDetailModel detailModel;
};
