/*
 * Lists the details of one withdrawal and offers to cancel it while it is pending. The status
 * decides which lines and controls appear when the view loads. A cancellation goes to the data
 * service, and its answer comes back through requestDidFinished() or requestFailed(). Both may
 * show a message, after which leave() notifies listeners and closes the screen.
 */
#include "account/history/ExtractMoneyDetailVC.h"

#include "account/history/RecordDetailTable.h"
#include "platform/Notifications.h"
#include "ui/ButtonStyles.h"
#include "ui/YCCustomAlertView.h"

void ExtractMoneyDetailVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setTitle("提现");

    const qint64 status = detailModel.status.integer();
    QList<RecordDetailTable::Line> lines = {
        {"申请时间:", detailModel.ctime, RecordDetailTable::timeColor},
        {"状态:", WithdrawalStatus::name(detailModel.status)},
        {"提现金额(元):", detailModel.amount, RecordDetailTable::amountColor},
        {"提现转账费用(元):", detailModel.fuwu_fee},
        {"手续费(元):", detailModel.tixian_fee},
        {"提现银行信息:", detailModel.bank_name + detailModel.sub_bank, Qt::black, 13},
    };
    // A paid withdrawal gets the processing time; a failed one gets the time and then the remark.
    if (status == WithdrawalStatus::Paid || status == WithdrawalStatus::Failed)
        lines.append({"处理时间:", detailModel.deal_time});
    if (status == WithdrawalStatus::Failed)
        lines.append({"处理备注:", detailModel.deal_bak});
    view()->add<RecordDetailTable>(lines);

    if (status == WithdrawalStatus::Pending) {
        auto* cancel = view()->add<Button>("取消");
        Styles::defaultStyle(cancel);
        cancel->pin().fillX(10).top(300).height(35);
        cancel->onTap = [this] { cancelExtractMoney(); };
    }
}

void ExtractMoneyDetailVC::cancelExtractMoney()
{
    // A second tap is ignored while the first request is still running.
    if (bussineDataService::isUnderWay(Api::PayAccount::cancelCashout, this))
        return;
    bussineDataService::sharedDataService().startHttpRequest({{"id", detailModel.id}}, Api::PayAccount::cancelCashout,
                                                             true, "正在请求...", true, this);
}

void ExtractMoneyDetailVC::requestDidFinished(const Answer& answer)
{
    // With no message to read, the screen closes at once.
    if (answer.MSG.isEmpty())
        leave();
    else
        tellResult(answer);
}

void ExtractMoneyDetailVC::requestFailed(const Answer& answer)
{
    // A failure without a message leaves the screen open, so the button can be used again.
    if (!answer.MSG.isEmpty())
        tellResult(answer);
}

void ExtractMoneyDetailVC::tellResult(const Answer& answer)
{
    using Icon = YCCustomAlertView::Icon;
    // Leaving is handed over as a callback, so the message is not cut off by the screen closing.
    YCCustomAlertView::tell(this, answer.isSuccess() ? Icon::Success : Icon::Error, QString(answer.MSG), "确定",
                            [this] { leave(); });
}

void ExtractMoneyDetailVC::leave()
{
    // Posted before the pop, so that nothing here runs after the screen has been taken away.
    Notifications::post(cancelNotification);
    pop();
}
