#pragma once

#include "account/models/MoneyRecordModels.h"
#include "platform/TableView.h"

class FundRecordViewDelegate : public Listener {
public:
    virtual void fundRecordViewCellDidSelectWithIndexPath(IndexPath path) = 0;
};

/// The four entries of the fund record index.
class FundRecordView : public TableView {
public:
    enum Row { Recharge, Withdrawal, FundFlows, Rewards };

    FundRecordView();

    void fundRecordViewAssignValue(const FundRecordModel& model);

    Guarded<FundRecordViewDelegate> fundDelegate;

private:
    FundRecordModel fundModel;
};
