#pragma once

#include "invest/models/InvestRewardInfoModel.h"

/// Holds the rewards that the last pre-buy answer offered, and the user's choice among them.
class ChooseRewardManager {
public:
    static ChooseRewardManager& shareChooseManager();

    /// Starts a new offer, with the service's preselection as the choice.
    void initReward(const QJsonObject& rewardInfo);
    /// The outcome of the choice screen. Without a change the earlier choice stays.
    void injectReward(const RewardChoice& choice, bool isChange);

    const InvestRewardInfoModel& fetchReward() const { return selectReward; }
    bool fetchRewardChange() const { return isRewardInfoChange; }

private:
    InvestRewardInfoModel selectReward;
    bool isRewardInfoChange = false;
};
