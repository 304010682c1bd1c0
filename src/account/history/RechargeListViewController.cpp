/*
 * Shows recharges page by page and opens the detail of the one chosen. Both kinds of request
 * answer to the same handlers, which look at `busineCode`: a page goes to the pager, while a
 * detail becomes a new screen.
 */
#include "account/history/RechargeListViewController.h"

#include "account/history/RechargeDetailViewController.h"
#include "invest/InvestOperateShareView.h"

void RechargeListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("充值");
    view()->add<RechargeListView>(m_pager)->pin().fill();

    m_pager.onSelect([this](const RechargeListModel& record) { requestrechargdeatil(record.id); });
    m_pager.ask = [this](const Params& params) {
        // Pages are asked for without a loading text; the detail request passes one.
        bussineDataService::sharedDataService().startHttpRequest(params, Api::PayAccount::getUserRechargeRecord, false,
                                                                 {}, false, this);
    };
    // Starts only once the list, the row handler and `ask` are in place, as the first page needs
    // them.
    m_pager.start({{"perpage", "10"}});
}

void RechargeListViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Repeated at each appearance, since coming back from a detail does not run `viewDidLoad`
    // again.
    InvestOperateShareView::hiddenOperateShareView(true, this);
}

void RechargeListViewController::requestrechargdeatil(const Text& id)
{
    // A record without an id gives nothing to ask for, so choosing it has no effect.
    if (!id.isPresent())
        return;
    bussineDataService::sharedDataService().startHttpRequest({{"id", id}}, Api::PayAccount::getUserRechargeDetail, true,
                                                             "数据加载中", false, this);
}

void RechargeListViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::PayAccount::getUserRechargeRecord)
        acceptRecordPage(m_pager, answer, answer.backData);
    else if (answer.backData.isObject())
        push(new RechargeDetailViewController(fromJson<RechargeDetailModel>(answer.backData)));
}

void RechargeListViewController::requestFailed(const Answer& answer)
{
    // Only a failed page concerns the pager; a failed detail leaves the rows as they are.
    if (answer.busineCode == Api::PayAccount::getUserRechargeRecord)
        m_pager.fail(answer);
}
