#pragma once

#include "core/BaseVC.h"
#include "register/FormParts.h"

/// A step of the road that resets a forgotten login password. Only the first names the account; the service ties the
/// others to it by the session.
class RecoveryBaseVC : public BaseVC {
public:
    void viewDidLoad() override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer); }

protected:
    /// A POST under the overlay, unless one to this URL is still under way.
    void send(const QString& url, const Params& params, const QString& HUDText);
    /// The button that ends a form.
    Button* addButton(const QString& title, void (*style)(Button*), Action action);
};
