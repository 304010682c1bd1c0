#pragma once

#include "settings/SmsCodeFormVC.h"

/// Binds a mobile number, or changes it in two steps. Each step is proved by an SMS code.
class VerifyMobileController : public SmsCodeFormVC {
public:
    enum class Step { Bind, OldNumber, NewNumber };

    explicit VerifyMobileController(Step step);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    const Step m_step;
};
