#pragma once

#include "core/BaseVC.h"
#include "settings/more/AdviceFeedbackView.h"

/// Sends the platform a message. It needs no login.
class AdviceFeedbackViewController : public BaseVC, private AdviceFeedbackViewDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void postBtnClick(const QString& mobile, const QString& content) override;
};
