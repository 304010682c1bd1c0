/*
 * Keeps one shared offer, which `initReward` replaces as a whole and `injectReward` changes only
 * in the type and id of the chosen reward.
 */
#include "invest/reward/ChooseRewardManager.h"

#include "platform/Environment.h"

ChooseRewardManager& ChooseRewardManager::shareChooseManager()
{
    return env().shared<ChooseRewardManager>();
}

void ChooseRewardManager::initReward(const QJsonObject& rewardInfo)
{
    isRewardInfoChange = false;
    selectReward = fromJson<InvestRewardInfoModel>(rewardInfo);
    // Has to follow the parsing, because `choice` reads the model just filled.
    selectReward.reward_type = selectReward.choice().reward_type;
}

void ChooseRewardManager::injectReward(const RewardChoice& choice, bool isChange)
{
    isRewardInfoChange = isChange;
    if (!isChange)
        return;
    selectReward.reward_type = choice.reward_type;
    selectReward.reward_id = choice.reward_id;
}
