/*
 * Declares the page that passes the question view's requests to the network and the answers back
 * to the view.
 */
#pragma once

#include "core/BaseVC.h"
#include "settings/more/CommonProblemView.h"

/// The frequently asked questions.
class CommonProblemViewController : public BaseVC, private CommonProblemViewDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void requestDataWithRequestType(const Params& params) override;
    void bottomButtonClick() override;

    // Null until viewDidLoad(); the answer handlers use it without a test.
    CommonProblemView* commonProbleView = nullptr;
};
