#pragma once

#include "core/BaseVC.h"
#include "invest/reward/ChooseRewardView.h"

/// Lets the user choose one of the offered rewards, or none. The pay sheet waits behind it.
class ChooseRewardVC : public BaseVC, private ChooseReDelegat {
public:
    explicit ChooseRewardVC(const InvestRewardInfoModel& listData);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void passid(const RewardChoice& choice) override { m_choice = choice; }
    void onrightBarItemDown();
    void setCovering(bool covers);

    InvestRewardInfoModel m_offer;
    /// Nothing until a row has been tapped.
    std::optional<RewardChoice> m_choice;
};
