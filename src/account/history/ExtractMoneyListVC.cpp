/*
 * Shows withdrawals page by page and opens the detail of the one chosen. The pager asks for pages
 * through `ask`, and choosing a row asks for its detail. Both go out through `request`, and their
 * answers come back to the same handlers, which tell them apart by `busineCode`.
 */
#include "account/history/ExtractMoneyListVC.h"

#include "account/history/ExtractMoneyDetailVC.h"
#include "platform/Notifications.h"

void ExtractMoneyListVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("提现");
    view()->add<ExtractMoneyListView>(m_pager)->pin().fill();
    // The rows on screen were read before the cancellation and would otherwise keep their earlier
    // status.
    Notifications::observe(this, ExtractMoneyDetailVC::cancelNotification, [this] { m_pager.refresh(); });

    m_pager.onSelect([this](const ExtractMoneyListModel& record) {
        request(Api::PayAccount::getUserCashoutDetail, {{"id", record.id}});
    });
    m_pager.ask = [this](const Params& params) { request(Api::PayAccount::getUserCashoutRecord, params); };
    // Comes last, so the first request has an `ask` to go through and its rows have a list to land
    // in.
    m_pager.start({{"perpage", "10"}});
}

void ExtractMoneyListVC::request(const QString& path, const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, path, true, "数据加载中", false, this);
}

void ExtractMoneyListVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::PayAccount::getUserCashoutRecord)
        acceptRecordPage(m_pager, answer, answer.backData);
    else if (answer.backData.isObject())
        push(new ExtractMoneyDetailVC(fromJson<ExtractMoneyDetailModel>(answer.backData)));
}

void ExtractMoneyListVC::requestFailed(const Answer& answer)
{
    // Only a failed page concerns the pager; a failed detail shows its message and leaves the rows
    // alone.
    if (answer.busineCode == Api::PayAccount::getUserCashoutRecord)
        m_pager.fail(answer);
    else
        showMessageOf(answer);
}
