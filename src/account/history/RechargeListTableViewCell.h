#pragma once

#include "account/history/MoneyRecordCell.h"
#include "account/models/MoneyRecordModels.h"
#include "platform/ImageView.h"

class RechargeListTableViewCell : public MoneyRecordCell {
public:
    RechargeListTableViewCell();

    void RechargeListTableViewCellAssignWithModel(const RechargeListModel& record);

private:
    /// A tick or a cross before the outcome.
    ImageView* const m_mark;
};
