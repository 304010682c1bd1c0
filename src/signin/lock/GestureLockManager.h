#pragma once

#include "core/AppDelegateRequestManager.h"
#include "core/AppLock.h"
#include "signin/lock/GestureSetViewController.h"
#include "signin/lock/GestureUnlockController.h"

/// Decides between locking the app, offering to set a pattern and the version check.
class GestureLockManager : public AppLock, public GestureSetSuccessDelegate {
public:
    void showGestureLock(bool unlocks) override;
    void showGestureLockSetVC() override;

    void gestureSetSuccess(bool succeeded, const QString& lockText) override;

private:
    void lock();
    void offerPattern();
    void lockEnded(GestureUnlockController::Outcome outcome);

    QPointer<GestureUnlockController> m_lock;
    std::unique_ptr<AppDelegateRequestManager> m_silentLogin;
};
