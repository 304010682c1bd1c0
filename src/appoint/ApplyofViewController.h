#pragma once

#include "appoint/ApplyOfView.h"
#include "appoint/AppointPayingVC.h"
#include "appoint/models/AppointModels.h"

/// Applies for an appointment, or modifies or cancels an existing one.
class ApplyofViewController : public AppointPayingVC, private ApplyOfViewDelegate {
public:
    /// Without an appointment to modify, it is a new application.
    explicit ApplyofViewController(std::optional<AppointDetailModel> modified = {});

    void viewDidLoad() override;
    /// Checks the values of the last tap, and opens the pay sheet when they pass.
    void showpayView() override;

private:
    void backContentData(const AppointForm& form, FormButton button) override;

    const std::optional<AppointDetailModel> m_modified;
    AppointForm m_form;
};
