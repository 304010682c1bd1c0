#pragma once

#include "Tools/Colors.h"
#include "core/network/bussineDataService.h"
#include "platform/Views.h"
#include "ui/AlertShowView.h"

/// The base of nearly every screen: the common look, the back button, the login gate and the way to the service.
class BaseVC : public ViewController, public HttpBackDelegate, public AlertShowViewDelegate {
public:
    void viewDidLoad() override;
    /// Records the screen as the app's current one.
    void viewWillAppear(bool animated) override;

    virtual void backClicked();
    /// Records the flow to resume, or clears it, and presents the login screen.
    void showLoginVC(const QString& flow = {});

    void requestDidFinished(const Answer&) override { }
    void requestFailed(const Answer&) override { }
};
