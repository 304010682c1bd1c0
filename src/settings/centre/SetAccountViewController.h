#pragma once

#include "core/BaseVC.h"
#include "settings/centre/AvatarUploader.h"
#include "settings/centre/SetAccountView.h"
#include "signin/lock/GestureSetViewController.h"
#include "ui/YCCustomAlertView.h"

/// The personal centre: the profile, and the way to every security setting. Push it, or present it in a stack.
class SetAccountViewController : public BaseVC,
                                 private SetAccountViewDelegate,
                                 private YCCustomAlertViewDelegate,
                                 private GestureSetSuccessDelegate {
public:
    /// The centre on the screen's stack, or null.
    static SetAccountViewController* beneath(const ViewController* screen);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backClicked() override { close(); }
    void requestDidFinished(const Answer& answer) override;

    /// Leaves the way it came, with the screens that lie on it.
    void close();
    /// Logs the user out, and closes once the service has agreed.
    void logoutClick();
    /// Has the service forget the push channel, if one is bound.
    void requestDeletePushId();

private:
    void requestData();
    void requestBindToUser(const QString& path);

    void selectCameraSectionClick() override;
    void userNameClick() override;
    void setAccountViewCellDidSelectWithIndexPath(IndexPath path) override;
    void PushiphoneWithView() override;
    void PushEmailWithView() override;
    void PushVerNameWithView() override;
    void PushDeblockingWithView() override;
    void PushPayPasswordWithView() override;
    void PushSafeWithView(const Text& isSetSqa) override;
    void customAlterGoName() override;
    void gestureSetSuccess(bool succeeded, const QString& lockText) override;

    SetAccountView* setView = nullptr;
    AvatarUploader m_uploader;
};
