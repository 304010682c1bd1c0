/*
 * Shows the result of an order and leads the user on from there. After loading, it offers either a
 * shake for a red packet or an activity page, but not both. `shouldShake` tells whether a shake
 * counts: `initShakeView` sets it, the first shake clears it and sends the request, and the answer
 * opens the red packet's page. A second request, sent at each appearance, fetches a count;
 * `requestDidFinished` tells the two answers apart by their code.
 */
#include "invest/success/InvestSuccessVC.h"

#include "Tools/BaseTools/Tools.h"
#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/HomeTabBarController.h"
#include "core/Routes.h"
#include "core/web/NewproductWebViewController.h"
#include "invest/InvestOperateShareView.h"
#include "invest/success/LeaveConfirmation.h"
#include "invest/success/RedPacketShareViewController.h"
#include "invest/success/ShareGiftView.h"
#include "platform/Notifications.h"
#include "platform/OutsideServices.h"

namespace {

constexpr auto progressText = "数据请求中...";

// All four values go in through a single `arg` call, which does not search inserted text for
// placeholders. With chained calls, a `%2F` in the path could be taken for `%2`.
QString activityAddress(const QString& path)
{
    // Without the slash the path would become part of the host's name.
    return QString("%1%2%3?device=1&deviceId=%4")
        .arg(env().settings.baseUrl(), path.startsWith('/') ? "" : "/", path, percentEncoded(Tools::getIdfa()));
}

} // namespace

InvestSuccessVC::InvestSuccessVC(const InvestPayModel& model)
    : model(model)
{
}

void InvestSuccessVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QStringList names{model.prj_type_display, model.prj_name};
    // Drops empty names, so that a single name stands in the title without a hyphen.
    names.removeAll(QString());
    setTitle(names.join('-'));
    auto* content = new InvestSuccessView(model, this);
    view()->addSubview(content);
    content->pin().fill();

    if (model.status == "1") {
        auto* gift = new ShareGiftView(model);
        gift->endWith(this);
        gift->present();
    }
    // The shake goes first when both are on offer. It also needs an order id, which its request
    // sends; without one the activity page can still open.
    if (model.can_shake && !model.order_id.isEmpty())
        initShakeView();
    else if (model.if_open)
        push(new NewproductWebViewController({}, activityAddress(model.open_url)));
}

void InvestSuccessVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    InvestOperateShareView::hiddenOperateShareView(true, this);
    bussineDataService::sharedDataService().startHttpRequest({}, Api::AppStats::getInvestCount, true, progressText,
                                                             false, this);
}

void InvestSuccessVC::viewWillDisappear(bool)
{
    InvestOperateShareView::hiddenOperateShareView(false, this);
}

void InvestSuccessVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Shake::getSharkBonusNum) {
        if (answer.backData.isObject())
            openRedPacket(Text::from(answer.backData["url"]));
    } else if (Text::from(answer.backData).integer() != 0) {
        appRequestManager = std::make_shared<AppDelegateRequestManager>();
        appRequestManager->getAppSourceAndAction("invest");
    }
}

void InvestSuccessVC::requestFailed(const Answer& answer)
{
    // Only a failure of the count is reported from here, not one of the shake request.
    if (answer.busineCode == Api::AppStats::getInvestCount)
        showMessageOf(answer, "提示");
}

void InvestSuccessVC::ButtionName(ButtonName name)
{
    switch (name) {
    case ButtonName::continueInvestbtnClicked:
        return continueInvesting();
    case ButtonName::checkAccountbtnClicked:
        AppDelegate::shared().tabShell()->setSelectedIndex(HomeTabBarController::Projects);
        return popToRoot(false);
    case ButtonName::yuyueBtnClick:
        return push(routes().appointments());
    }
}

// Returns to a screen on the stack that is marked as an `InvestReturnPoint`. Failing that, it
// posts a notice and goes to the root, and a user who came from the account tab is moved to the
// projects tab.
void InvestSuccessVC::continueInvesting()
{
    NavigationController* stack = navigationController();
    if (auto* list = stack ? stack->find<InvestReturnPoint>() : nullptr)
        return stack->popToViewController(dynamic_cast<ViewController*>(list));
    Notifications::post("REACHLIST");
    if (HomeTabBarController* shell = AppDelegate::shared().tabShell();
        shell->selectedIndex() == HomeTabBarController::Account)
        shell->setSelectedIndex(HomeTabBarController::Projects);
    popToRoot();
}

void InvestSuccessVC::initShakeView()
{
    // Added before the shake layer and so covered by it. Hiding the layer uncovers the button,
    // which brings the layer back.
    m_openShakeBtn = view()->add<Button>();
    m_openShakeBtn->setAccessibleName("打开红包");
    m_openShakeBtn->setBackgroundImage("openredpacket.png");
    m_openShakeBtn->pin().fillX().bottom().height(68);
    m_openShakeBtn->onTap = [this] { setShakeOffered(true); };
    m_shakeView = new RedPacketView(this);
    view()->addSubview(m_shakeView);
    m_shakeView->pin().fill();
    shouldShake = true;
}

// Changes the flag and the layer together, so that a shake counts just while the layer invites to
// it.
void InvestSuccessVC::setShakeOffered(bool offered)
{
    shouldShake = offered;
    m_shakeView->setVisible(offered);
}

void InvestSuccessVC::touchesShake()
{
    // Reads and clears the flag in one step, so that continued shaking sends one request per
    // offer.
    if (!std::exchange(shouldShake, false))
        return;
    outside().system->playSound("rocksong");
    bussineDataService::sharedDataService().startHttpRequest(
        {{"order_id", model.order_id}}, Api::Shake::getSharkBonusNum, true, progressText, true, this);
}

void InvestSuccessVC::openRedPacket(const QString& url)
{
    // Ends the offer for good: the layer is hidden, and the disabled button can't bring it back.
    setShakeOffered(false);
    m_openShakeBtn->setEnabled(false);
    outside().system->playSound("Private");
    push(new RedPacketShareViewController(url, model.order_id));
}

void InvestSuccessVC::shakeCancel()
{
    // Shakes don't count while the question is up. Either answer then sets the flag and the layer
    // through `setShakeOffered`.
    shouldShake = false;
    StyledText message("丰厚红包等你来摇，离开可就回不来啦，机不可失！");
    // The ranges are a start and a length in characters: 0 to 3 cover 丰厚红包 and 18 to 22 cover
    // 机不可失！, so they have to change along with the text.
    message.style(0, 4, LeaveConfirmation::emphasis).style(18, 5, LeaveConfirmation::emphasis);
    view()->addSubview(new LeaveConfirmation(message, {"忍痛放弃", [this] { setShakeOffered(false); }},
                                             {"抓住机会", [this] { setShakeOffered(true); }}));
}
