/*
 * Declares the closing screen, which acts as the delegate of its own view and receives the answers
 * to the request for a further loan.
 */
#pragma once

#include "core/BaseVC.h"
#include "records/loan/BianXianSuccessView.h"

/// The last step of a liquidation: the loan is published.
class BianXianSuccessViewController : public BaseVC, private BianXianSuccessViewDelegate {
public:
    explicit BianXianSuccessViewController(const BianXianSuccessModel& successModel);

    void viewDidLoad() override;
    void backClicked() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void checkAccount() override { popToRoot(false); }
    void continueTransfer() override;

    // Kept for later use: viewDidLoad reads the texts, and continueTransfer needs the order id.
    BianXianSuccessModel successModel;
};
