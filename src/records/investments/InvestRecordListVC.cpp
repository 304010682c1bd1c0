/*
 * Runs the page of the user's investments: it sends the list's requests, hands the answers to
 * investListView and opens the pages that a card leads to. The pager asks through
 * requestInvestListData, and a tab or sort button asks through reloadWith. An answer passes the
 * pager's check before it can change what is shown. From then on either the list or noRecordView
 * is visible, not both.
 */
#include "records/investments/InvestRecordListVC.h"

#include "core/BusinessTypeManager.h"
#include "core/Routes.h"
#include "core/web/ZUPWebViewController.h"
#include "invest/InvestOperateShareView.h"
#include "records/liquidation/TransferRecordVC.h"
#include "records/presale/CheckContractPreSaleVC.h"
#include "records/repayment/RefundListViewController.h"
#include "ui/NoRecordView.h"

InvestRecordListVC::InvestRecordListVC(const QString& title)
{
    setTitle(title);
}

void InvestRecordListVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    investListView = view()->add<InvestRecordListView>();
    investListView->investListDelegate = this;
    noRecordView = view()->add<NoRecordView>();
    // Both stay hidden until the first answer or failure decides which one to show.
    for (View* content : QList<View*>{investListView, noRecordView}) {
        content->pin().fill();
        content->hide();
    }

    // The pager sends its requests through ask, so this has to be set before the first refresh.
    // The first query must agree with the header's initial look: type "1" is the first tab, and
    // "asc" is what an unselected sort button stands for.
    investListView->pager.ask = [this](const Params& params) { requestInvestListData(params); };
    investListView->pager.refresh(
        {{"prj_type", "0"}, {"type", "1"}, {"order_by_payment", "asc"}, {"order_by_deal", "asc"}, {"page_size", "10"}});
}

void InvestRecordListVC::viewWillAppear(bool animated)
{
    InvestOperateShareView::removeOperateShareViewFromCurrentVC(this);
    BaseVC::viewWillAppear(animated);
}

void InvestRecordListVC::requestInvestListData(const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, Api::FinancList::ilist, true, "数据加载中", false,
                                                             this);
}

void InvestRecordListVC::reloadWith(const QString& key, const QString& value)
{
    // Changes one key and keeps the others: going to the second tab after reversing the repayment
    // order sends type "2" with order_by_payment still "desc".
    Params query = investListView->pager.query();
    query[key] = value;
    investListView->pager.refresh(query);
}

void InvestRecordListVC::requestDidFinished(const Answer& answer)
{
    // Ignores an answer that the pager does not want, before it can touch either view.
    if (!investListView->pager.wants(answer))
        return;
    // An answer without a readable model shows noRecordView and then counts as a failure, so that
    // the pager hears of it too.
    const auto model = fromJson<std::optional<InvestRecordModel>>(answer.backData);
    investListView->setVisible(model.has_value());
    noRecordView->setVisible(!model);
    if (model)
        investListView->reloadInvestList(answer, *model);
    else
        requestFailed(answer);
}

void InvestRecordListVC::requestFailed(const Answer& answer)
{
    investListView->pager.fail(answer);
    // Before any answer nothing is shown yet, and only the list's tabs and pull-down can ask again.
    investListView->setVisible(noRecordView->isHidden());
}

void InvestRecordListVC::investRecordListViewRefreshDataWithRecordType(int tab)
{
    // Tabs count from 0 and the request's types from 1.
    reloadWith("type", QString::number(tab + 1));
}

void InvestRecordListVC::investRecordListViewRefreshDataWithhkDateAsc(bool ascending)
{
    reloadWith("order_by_payment", ascending ? "asc" : "desc");
}

void InvestRecordListVC::investRecordListViewRefreshDataWithjyDateAsc(bool ascending)
{
    reloadWith("order_by_deal", ascending ? "asc" : "desc");
}

void InvestRecordListVC::investRecordListViewCellDidSelectWithIndexPath(const InvestRecordListModel& record)
{
    if (record.is_disabled)
        return;
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().productDetail(record.prj_id, {}));
}

void InvestRecordListVC::investRecordListViewCheckContractWithIndexPath(const InvestRecordListModel& record)
{
    // Pre-sale records branch off before the hasContract check, so their page opens whatever that
    // says. For the others, a tap on a greyed button ends at the check below.
    if (record.isPreSale()) {
        // A record's "server_protocol" is its loan contract, as on the ordinary card; the choice's service agreement
        // is then the platform's general one.
        auto* choice = new CheckContractPreSaleVC;
        choice->pre_protocol = record.pre_protocol.isEmpty() ? record.server_protocol : record.pre_protocol;
        push(choice);
        return;
    }
    if (!record.hasContract() || record.server_protocol.isEmpty())
        return;
    auto* contract = new ZUPWebViewController("借款合同", Agreement::service);
    contract->urlStr = record.server_protocol;
    push(contract);
}

void InvestRecordListVC::investRecordListViewRepayListWithIndexPath(const InvestRecordListModel& record)
{
    // The order id is what the repayment list is opened with, so a record without one opens
    // nothing.
    if (record.hasRepayPlan() && record.order_id.isPresent())
        push(new RefundListViewController(record.order_id));
}

void InvestRecordListVC::investRecordListViewBianXianWithIndexPath(const InvestRecordListModel&)
{
    // Holdings are liquidated from the liquidation management, which lists them with their terms.
    push(new TransferRecordVC);
}
