/*
 * Shows the fund menu and opens the screen that belongs to the tapped row. The view is made once
 * on load, while the figures are asked for at each appearance; `requestDidFinished` parses the
 * answer and hands it to the view. Taps travel the other way, through the delegate, and end in a
 * pushed screen or in the recharge flow.
 */
#include "account/history/FundRecordViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "account/history/ExtractMoneyListVC.h"
#include "account/history/IncomeViewController.h"
#include "account/history/RechargeListViewController.h"
#include "account/withdrawal/ExtractMoneyVC.h"
#include "core/Recharge.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"

void FundRecordViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("资金记录");
    // The answer handler uses this pointer without a check, so it is set here, before
    // `viewWillAppear` sends the first request.
    fundView = view()->add<FundRecordView>();
    fundView->pin().fill();
    fundView->fundDelegate = this;
}

void FundRecordViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Also on the way back: a withdrawal made or cancelled from here changes what can be withdrawn.
    bussineDataService::sharedDataService().startHttpRequest({}, Api::PayAccount::fundRecordIndex, true, "数据加载中",
                                                             false, this);
}

void FundRecordViewController::requestDidFinished(const Answer& answer)
{
    // Data that is not an object is passed over, and the menu keeps the model it had.
    if (answer.backData.isObject())
        fundView->fundRecordViewAssignValue(fromJson<FundRecordModel>(answer.backData));
}

void FundRecordViewController::fundRecordViewCellDidSelectWithIndexPath(IndexPath path)
{
    switch (path.row) {
    case FundRecordView::Recharge:
        return openRecharge(this);
    case FundRecordView::RechargeRecords:
        return push(new RechargeListViewController);
    case FundRecordView::Withdrawal:
        return push(new ExtractMoneyVC);
    case FundRecordView::WithdrawalRecords:
        return push(new ExtractMoneyListVC);
    case FundRecordView::FundFlows: {
        auto* flows = new IncomeViewController;
        flows->setTitle("收支记录");
        return push(flows);
    }
    case FundRecordView::Rewards: {
        // Both values go in through one `arg` call, which fills the places in a single pass. With
        // two chained calls, a "%2" inside the first value, as in an encoded "%2F", would be taken
        // for a place to fill.
        const QString address =
            QString("%1?device=1&deviceId=%2").arg(webPageUrl("#/myReward"), percentEncoded(Tools::getIdfa()));
        return push(new NewproductWebViewController("我的奖励", address, WebSource::myReward));
    }
    }
}
