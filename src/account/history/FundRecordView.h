#pragma once

#include "account/models/MoneyRecordModels.h"
#include "platform/TableView.h"

class FundRecordViewDelegate : public Listener {
public:
    virtual void fundRecordViewCellDidSelectWithIndexPath(IndexPath path) = 0;
};

/// The entries of the fund record index: the ways in which money moves, and the records of each.
class FundRecordView : public TableView {
public:
    enum Row { Recharge, RechargeRecords, Withdrawal, WithdrawalRecords, FundFlows, Rewards };

    FundRecordView();

    void fundRecordViewAssignValue(const FundRecordModel& model);

    Guarded<FundRecordViewDelegate> fundDelegate;

private:
    FundRecordModel fundModel;
};
