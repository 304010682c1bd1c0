#pragma once

#include "rewards/RewardTimelineCell.h"
#include "rewards/models/FinancialGoldModel.h"

/// One investment made with trial money. An `earnValue` that is present adds the total of pending earnings above it.
class InvestmentTableViewCell : public RewardTimelineCell {
public:
    static qreal heightFor(const FinancialGoldInvestRecordModel& record, const Text& earnValue);

    InvestmentTableViewCell();

    void reloadViewData(const FinancialGoldInvestRecordModel& record, const Text& earnValue);

private:
    Label* yearLabel;
    Label* waitTitleLabel;
    Label* waitValueLabel;
    Label* investValueLabel;
    Label* accountLabel;
    Label* timeDaysLabel;
    Label* expectValueLabel;
};
