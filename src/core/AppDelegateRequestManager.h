#pragma once

#include "core/network/bussineDataService.h"

/// The requests that belong to the app rather than to one screen.
class AppDelegateRequestManager : public HttpBackDelegate {
public:
    static AppDelegateRequestManager& shareAppRequestManager();

    /// The silent login with the keychain's account.
    void sendLoginRequestMessage();

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;
};
