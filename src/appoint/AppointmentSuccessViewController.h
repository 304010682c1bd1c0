#pragma once

#include "core/BaseVC.h"

/// Confirms an application, a modification or a re-application, and leads back to the zone.
class AppointmentSuccessViewController : public BaseVC {
public:
    void viewDidLoad() override;
};
