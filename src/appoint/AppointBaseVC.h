#pragma once

#include "core/BaseVC.h"

/// A screen from which an appointment can be cancelled. It shows every refusal under "提示".
class AppointBaseVC : public BaseVC {
public:
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

protected:
    /// Asks for confirmation first.
    void cancelAppointment(const QString& id);
    /// Says so in an alert, whose dismissal the screen hears of.
    virtual void appointmentCancelled(const Answer& answer);

private:
    void sendRequestCancelData(const QString& id);
};
