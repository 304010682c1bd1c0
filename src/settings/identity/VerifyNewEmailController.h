#pragma once

#include "core/forms/FormVC.h"

/// Takes an e-mail address: the account's first, or the one that replaces it.
class VerifyNewEmailController : public FormVC {
public:
    /// The `source` of the second step of a change.
    static constexpr auto changeSource = "Emailchange";

    explicit VerifyNewEmailController(const QString& title, const QString& source = {});

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    const bool m_isChange;
};

/// The same form, as the personal centre opens it.
using VerifyNewEmailSecondViewController = VerifyNewEmailController;
