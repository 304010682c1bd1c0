#pragma once

#include "rewards/RewardTimelineCell.h"
#include "rewards/models/FinancialGoldModel.h"

/// One amount of trial money received.
class ExperienceGetRecordTableViewCell : public RewardTimelineCell {
public:
    static constexpr qreal rowHeight = 120;

    ExperienceGetRecordTableViewCell();

    void reloadViewData(const FinancialGoldEarnRecordModel& record);

private:
    /// Answers the label of the line's value.
    Label* addEntry(const QString& caption, qreal top);

    Label* getTypeLabel;
    Label* getTimeLabel;
    ImageView* getStatus;
    Label* accountValueLabel;
    Label* validityValueLabel;
};
