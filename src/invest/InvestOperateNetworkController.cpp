#include "invest/InvestOperateNetworkController.h"

#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "core/Recharge.h"
#include "core/Routes.h"
#include "core/network/PassCipher.h"
#include "core/network/bussineDataService.h"
#include "platform/Alert.h"
#include "platform/BottomSheet.h"
#include "platform/Notifications.h"
#include "platform/OutsideServices.h"
#include "platform/Window.h"
#include "settings/models/PersonalInfoModel.h"

/// The listener of one request.
class InvestOperateNetworkController::Call : public HttpCallbacks {
public:
    explicit Call(const QString& path)
        : m_path(path)
    {
        onFailed = [](const Answer& answer) { showMessageOf(answer); };
    }

    /// With an overlay when it is given a text for it, even an empty one.
    void get(const Params& params, const std::optional<QString>& progress = {}) { send(params, progress, false); }
    void post(const Params& params, const std::optional<QString>& progress = {}) { send(params, progress, true); }
    bool isUnderWay() const { return bussineDataService::isUnderWay(m_path, this); }
    bool allowsRetry() const override { return isRepeatable; }

    void requestDidFinished(const Answer& answer) override
    {
        if (isAwaited())
            notify(onFinished, answer);
    }
    void requestFailed(const Answer& answer) override
    {
        if (isAwaited())
            notify(onFailed, answer);
    }

    bool isRepeatable = true;
    /// The answer counts only on the screen from which it was asked for.
    bool staysOnScreen = false;

private:
    void send(const Params& params, const std::optional<QString>& progress, bool isPost)
    {
        bussineDataService::sharedDataService().startHttpRequest(params, m_path, progress.has_value(),
                                                                 progress.value_or(QString()), isPost, this);
    }

    bool isAwaited() const { return !staysOnScreen || m_screen == appWindow()->topViewController(); }

    QString m_path;
    QPointer<ViewController> m_screen = appWindow()->topViewController();
};

InvestOperateNetworkController::Call& InvestOperateNetworkController::newCall(const QString& path)
{
    return *(m_calls[path] = std::make_shared<Call>(path));
}

bool InvestOperateNetworkController::isBusy() const
{
    return std::ranges::any_of(m_calls, &Call::isUnderWay);
}

void InvestOperateNetworkController::dropAnswer(const QString& path)
{
    m_calls.remove(path);
}

void InvestOperateNetworkController::investOperateRequestMaxInvestMoney(const QString& prjId,
                                                                        std::function<void(const QString&)> success,
                                                                        Action failure, const Wording& wording)
{
    if (prjId.isEmpty())
        return;
    Call& call = newCall(Api::Invest::getMaxInvestMoney);
    call.onFinished = [success](const Answer& answer) {
        notify(success, answer.backData.isBool() ? Text() : Text::from(answer.backData));
    };
    call.onFailed = [=, this](const Answer& answer) {
        if (answer.MSG != "可用余额不足")
            showMessageOf(answer, wording.refusalTitle);
        else if (failure)
            failure();
        else
            YCCustomAlertView::ask(this, {"余额不足", 16, YCCustomAlertView::darkText}, "再看看", "去充值",
                                   [this] { openRecharge(this, RechargePage::SubmitPay); });
    };
    call.get({{"prj_id", prjId}}, wording.progress);
}

void InvestOperateNetworkController::investOperateRequestRealName(std::function<void(const PersonalInfoModel&)> success,
                                                                  Action notVerified)
{
    Call& call = newCall(Api::User::userInfo);
    call.staysOnScreen = true;
    call.onFinished = [=, this](const Answer& answer) {
        const auto profile = fromJson<std::optional<PersonalInfoModel>>(answer.backData);
        if (!profile)
            return;
        if (!profile->needsRealName())
            return notify(success, *profile);
        notify(notVerified);
        auto* card = YCCustomAlertView::initWithRealNameAlertView();
        card->customAlertDelegate = this;
        card->customAlertShow();
    };
    call.onFailed = {};
    call.get(PersonalInfoModel::requestParams());
}

void InvestOperateNetworkController::customAlterGoName()
{
    openRecharge(this, RechargePage::AddBank);
}

void InvestOperateNetworkController::investOperateRequestJudgeBalance(const QString& amount, const QString& bussineType,
                                                                      Action success)
{
    if (amount.isEmpty())
        return;
    Call& call = newCall(Api::Appoint::is_trigger_tips);
    call.staysOnScreen = true;
    // This path answers a conflict with a success, and everything else with a refusal.
    call.onFinished = [=, this](const Answer&) {
        YCCustomAlertView::ask(this, {"该项目暂时无法投资,请重新投资。", 15}, "取消", "确定", success);
    };
    call.onFailed = [success](const Answer& answer) {
        if (answer.wasReceived)
            notify(success);
    };
    call.post({{"amount", amount}, {"type", bussineType}});
}

void InvestOperateNetworkController::investOperateRequestInvest(const FinancialDetailModel& project,
                                                                const QString& amountText,
                                                                std::function<void(const InvestProspectModel&)> success)
{
    Call& call = newCall(Api::Invest::pbuyCheck);
    call.onFinished = [success](const Answer& answer) {
        notify(success, fromJson<InvestProspectModel>(answer.backData));
    };
    call.onFailed = [this](const Answer& answer) {
        answer.MSG.contains("手机支付密码") ? askToSetPayPassword() : showMessageOf(answer);
    };
    call.post({{"money", amountText}, {"prjid", project.prj_id}, {"is_pre_buy", isPreBuy(project) ? "1" : "0"}},
              "正在请求中");
}

void InvestOperateNetworkController::askToSetPayPassword()
{
    const auto setNow = [] {
        outside().reminders.cancelAll();
        AppDelegate::shared().currentController()->presentInStack(routes().setPayPassword(true));
    };
    YCCustomAlertView::tell(this, YCCustomAlertView::Icon::Notice, "6位手机支付密码是您在投资或提现时必须要输入的",
                            "马上设置", setNow);
}

void InvestOperateNetworkController::investOperateRequestJudgePayPasswd(const QString& password, Action success,
                                                                        Action failure)
{
    Call& call = newCall(Api::PayPassword::checkPayPassword);
    // Without an answer the digits are cleared, so a retry would have nothing to go on with.
    call.isRepeatable = false;
    call.onFinished = [success](const Answer&) {
        if (!success)
            return;
        success();
        Notifications::post(Notices::passwordSuccess);
    };
    call.onFailed = [failure](const Answer& answer) {
        showMessageOf(answer);
        notify(failure);
    };
    call.post({{"uid", defaults().text(Keys::uid)}, {"payPassword", PassCipher::encrypt(password)}});
}

void InvestOperateNetworkController::investOperateRequestPayCommit(Params params,
                                                                   std::function<void(const InvestPayModel&)> success)
{
    if (const auto running = m_calls.value(Api::Invest::pbuyN); running && running->isUnderWay())
        return;
    if (params.contains("paypwd"))
        params["paypwd"] = PassCipher::encrypt(params["paypwd"]);
    Call& call = newCall(Api::Invest::pbuyN);
    call.onFinished = [success](const Answer& answer) {
        outside().attribution->record("invest");
        notify(success, fromJson<InvestPayModel>(answer.backData));
    };
    call.post(params, "正在确认支付中...");
}

void InvestOperateNetworkController::investOperateRequestBidOpenRemind(const FinancialDetailModel& project,
                                                                       RemindChanged success, const Wording& wording)
{
    if (project.remind.is_available)
        return toggleRemind(project, 0, success, wording);
    ActionSheet::ask(this, {}, {"提前1分钟", "提前3分钟", "提前5分钟"}, "取消",
                     [=, this](int index) { toggleRemind(project, 1 + 2 * index, success, wording); });
}

void InvestOperateNetworkController::toggleRemind(const FinancialDetailModel& project, int minutes,
                                                  RemindChanged success, const Wording& wording)
{
    Call& call = newCall(Api::Invest::toggle_remind);
    call.onFinished = [=](const Answer& answer) {
        const auto remind = fromJson<std::optional<FinancialRemindModel>>(answer.backData);
        if (remind && remind->is_available) {
            const qint64 opensIn = Text::from(answer.backData["start_bid_time_diff"]).integer();
            AppDelegate::shared().startoneclock(project.prj_id, double(opensIn) - minutes * 60);
            Alert::tell({}, QString("开标前%1分钟提醒").arg(minutes));
        } else if (remind) {
            AppDelegate::shared().deletoneclock(project.prj_id);
            Alert::tell({}, "取消提醒");
        }
        notify(success, remind.value_or(project.remind));
    };
    call.onFailed = [wording](const Answer& answer) { showMessageOf(answer, wording.refusalTitle); };
    const QString progress = minutes ? "闹钟设定中..." : "闹钟取消中...";
    call.post({{"prj_id", project.prj_id},
               {"remind_id", project.remind.remind_id},
               {"remind_minute", minutes ? QString::number(minutes) : QString()}},
              wording.progress.isEmpty() ? progress : wording.progress);
}

QString InvestOperateNetworkController::parseProductSetCloseText(const FinancialDetailModel& project)
{
    return project.is_pre_sale ? Text("预售结束") : project.bid_status_display;
}

QString InvestOperateNetworkController::parseProductSetBidOpen(const FinancialDetailModel& project)
{
    if (parseProductTimer(project) < 1)
        return {};
    return project.remind.is_available ? "已设提醒" : "开标提醒";
}

qint64 InvestOperateNetworkController::parseProductTimer(const FinancialDetailModel& project)
{
    return project.start_bid_time_diff.integer();
}
