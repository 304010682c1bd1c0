#include "settings/centre/SetAccountViewController.h"

#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/Keys.h"
#include "core/Recharge.h"
#include "platform/BottomSheet.h"
#include "platform/OutsideServices.h"
#include "settings/centre/NewUserSetVC.h"
#include "settings/identity/ChangeNameViewController.h"
#include "settings/identity/VerifyEmailController.h"
#include "settings/identity/VerifyMobileController.h"
#include "settings/identity/VerifyNewEmailController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "settings/security/CodeManageListViewController.h"
#include "settings/security/SafequestionViewController.h"
#include "signin/Session.h"

SetAccountViewController* SetAccountViewController::beneath(const ViewController* screen)
{
    const NavigationController* stack = screen->navigationController();
    return stack ? stack->find<SetAccountViewController>() : nullptr;
}

void SetAccountViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("个人中心");
    setView = view()->add<SetAccountView>(static_cast<SetAccountViewDelegate*>(this));
    setView->pin().fill();
    m_uploader.onStored = [this](const QString& path) { requestBindToUser(path); };
}

void SetAccountViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    requestData();
}

void SetAccountViewController::close()
{
    NavigationController* stack = navigationController();
    const qsizetype position = stack ? stack->viewControllers().indexOf(this) : 0;
    if (position > 0)
        stack->popToViewController(stack->viewControllers()[position - 1]);
    else
        dismiss();
}

void SetAccountViewController::logoutClick()
{
    Session::logOut(this, [this] { close(); });
}

void SetAccountViewController::requestData()
{
    bussineDataService::sharedDataService().startHttpRequest(PersonalInfoModel::requestParams(), Api::User::userInfo,
                                                             false, {}, false, this);
}

void SetAccountViewController::requestBindToUser(const QString& path)
{
    bussineDataService::sharedDataService().startHttpRequest({{"path", path}}, Api::User::uploadAva, true,
                                                             "正在请求...", false, this);
}

void SetAccountViewController::requestDeletePushId()
{
    if (!AppDelegate::shared().channelId().isEmpty())
        bussineDataService::sharedDataService().startHttpRequest({{"client_type", "2"}}, Api::Push::delId, false, {},
                                                                 true, this);
}

void SetAccountViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::User::uploadAva) {
        requestData();
    } else if (answer.busineCode == Api::User::userInfo && answer.backData.isObject()) {
        const auto profile = fromJson<PersonalInfoModel>(answer.backData);
        if (profile.real_name.isPresent())
            defaults().set("real_name", profile.real_name);
        setView->SetAccountViewAssignValue(profile);
    }
}

void SetAccountViewController::setAccountViewCellDidSelectWithIndexPath(IndexPath path)
{
    const PersonalInfoModel& profile = setView->personalModel();
    if (path == SetAccountView::mobileRow) {
        if (profile.is_mobile_auth.integer() == 1)
            push(new VerifyMobileController(VerifyMobileController::Step::OldNumber));
        else
            PushiphoneWithView();
    } else if (path == SetAccountView::realNameRow) {
        if (profile.needsRealName())
            PushVerNameWithView();
    } else if (path == SetAccountView::emailRow) {
        if (profile.is_email_auth.integer() == 1)
            push(new VerifyEmailController);
        else
            PushEmailWithView();
    } else if (path == SetAccountView::passwordsRow) {
        push(new CodeManageListViewController);
    } else {
        push(new NewUserSetVC);
    }
}

void SetAccountViewController::selectCameraSectionClick()
{
    QStringList sources{"从手机相册选择"};
    if (outside().photos->isCameraAvailable())
        sources << "拍照";
    ActionSheet::ask(this, {}, sources, "取消", [this](int index) {
        const auto upload = [this](const QString& file) { m_uploader.uploadImg(file, view()); };
        if (index == 0)
            outside().photos->choosePhoto(this, upload);
        else
            outside().photos->takePhoto(this, upload);
    });
}

void SetAccountViewController::userNameClick()
{
    push(new ChangeNameViewController);
}

void SetAccountViewController::PushiphoneWithView()
{
    push(new VerifyMobileController(VerifyMobileController::Step::Bind));
}

void SetAccountViewController::PushEmailWithView()
{
    push(new VerifyNewEmailSecondViewController("邮箱认证"));
}

void SetAccountViewController::PushVerNameWithView()
{
    YCCustomAlertView* alert = YCCustomAlertView::initWithRealNameAlertView();
    alert->customAlertDelegate = static_cast<YCCustomAlertViewDelegate*>(this);
    alert->customAlertShow();
}

void SetAccountViewController::customAlterGoName()
{
    openRecharge(this);
}

void SetAccountViewController::PushDeblockingWithView()
{
    present(new GestureSetViewController(this), false);
}

void SetAccountViewController::gestureSetSuccess(bool succeeded, const QString& lockText)
{
    if (succeeded)
        Patterns::store(defaults().text(Keys::uid), lockText);
}

void SetAccountViewController::PushPayPasswordWithView()
{
    presentInStack(new SetPayPasswordViewController);
}

void SetAccountViewController::PushSafeWithView(const Text& isSetSqa)
{
    push(new SafequestionViewController(isSetSqa));
}
