/*
 * Requests the repayment plan of one order when the screen loads and hands the parsed answer to
 * the list view. viewDidLoad() creates listView before it sends the request, because both answer
 * handlers write to that view.
 */
#include "records/repayment/RefundListViewController.h"

#include "records/repayment/RefundListView.h"

RefundListViewController::RefundListViewController(const Text& orderId)
    : order_id(orderId)
{
}

void RefundListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("还款计划");
    view()->setBackgroundColor(Colors::greyF0);
    listView = view()->add<RefundListView>();
    listView->pin().fill();
    requestRepayListData();
}

void RefundListViewController::requestRepayListData()
{
    Params params;
    if (order_id.isPresent())
        params["order_id"] = order_id;
    bussineDataService::sharedDataService().startHttpRequest(params, Api::Invest::order_replay_plan, true, "数据加载中",
                                                             false, this);
}

void RefundListViewController::requestDidFinished(const Answer& answer)
{
    listView->refundListViewReloadDataWithDataArr(fromJson<RefundModel>(answer.backData));
}

void RefundListViewController::requestFailed(const Answer& answer)
{
    // A failure that came as an answer refreshes the table and the notice; one without an answer
    // leaves the view untouched.
    if (answer.wasReceived)
        listView->refundListViewReloadWithNoDataState();
}
