#pragma once

#include "core/BaseVC.h"

/// The web site's page for newcomers, which offers a visitor the registration.
class NewUserReadViewController : public BaseVC {
public:
    void viewDidLoad() override;

private:
    bool shouldStartLoad(const QUrl& url);
    void openRegistration();
};
