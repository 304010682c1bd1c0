/*
 * Declares the confirming step of the pay password, which receives the first entry at construction
 * and listens to its own view as a private delegate.
 */
#pragma once

#include "core/BaseVC.h"
#include "settings/paypassword/SetPayPasswordView.h"

/// Takes the new pay password a second time, and has the service store it.
class SetPayPasswordAgainViewController : public BaseVC, private SetPayPasswordViewDelegate {
public:
    SetPayPasswordAgainViewController(const QString& paycode, const QString& tagStr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    // The screen stays open, so the user can confirm again.
    void requestFailed(const Answer& answer) override { showMessageOf(answer); }

private:
    void summitWithType(int type, const QString& pwdStr) override;
    // Returns to the first entry, which empties its boxes when it reappears.
    void resetPayPwd() override { pop(); }
    void requestCommit(const QString& confirmPayPwdStr);

    const QString paycode;
    const QString tagStr;
    SetPayPasswordView* paypwdView = nullptr;
};
