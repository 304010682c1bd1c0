#pragma once

#include "account/history/MoneyRecordCell.h"
#include "account/models/MoneyRecordModels.h"

class RechargeListTableViewCell : public MoneyRecordCell {
public:
    RechargeListTableViewCell()
        : MoneyRecordCell(12, 15)
    {
    }

    void RechargeListTableViewCellAssignWithModel(const RechargeListModel& record);
};
