#pragma once

#include "rewards/TrialEarningsVC.h"
#include "rewards/trial/ExperienceGoldView.h"

/// The trial money: its extractable earnings, what was received and how it was used.
class ExperienceGoldVC : public TrialEarningsVC, private ExperienceGoldViewDelegate {
public:
    /// At the end of a registration, Back leaves the whole sign-in stack.
    explicit ExperienceGoldVC(bool isFromRegistration = false);

    void viewDidLoad() override;
    void backClicked() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void summaryArrived() override;
    void earningsExtracted(const Answer& answer) override;
    void experienceGoldViewdidClickEarn() override;
    void experienceGoldViewdidClickRule() override;

    bool soureView;
    ExperienceGoldView* contentView = nullptr;
};
