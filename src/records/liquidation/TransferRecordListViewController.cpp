#include "records/liquidation/TransferRecordListViewController.h"

#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "platform/Notifications.h"
#include "records/RecordColors.h"
#include "records/liquidation/ZUPWebPactViewController.h"
#include "records/loan/BianXianFirstViewController.h"
#include "records/repayment/RefundListViewController.h"

TransferRecordListViewController::TransferRecordListViewController(const QString& title, TransferState state,
                                                                   qint64 itemsNum)
    : m_state(state)
    , itemsNum(itemsNum)
{
    setTitle(title);
}

void TransferRecordListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(RecordColors::page);
    Notifications::observe(this, Notices::transferSuccess, [this] { refreshContentData(); });
    createNavItem();

    transferListView = view()->add<TransferRecordListView>();
    transferListView->pin().fill();
    transferListView->transferDelegate = this;
    transferListView->pager.ask = [this](const Params& params) {
        requestWithOverlay(Api::FastCash::FastCashList, params);
    };
    transferListView->pager.start({{"type", QString::number(int(m_state))}, {"page_size", "10"}});
}

void TransferRecordListViewController::createNavItem()
{
    m_count = new Label("", 14, NavigationBar::titleColor, Qt::AlignRight);
    m_count->pin().size(100, 20);
    navigationBar()->setRightView(m_count);
    showCount(itemsNum);
}

void TransferRecordListViewController::showCount(qint64 count)
{
    itemsNum = count;
    m_count->setText(StyledText("项目数").append(QString(" %1").arg(count), QColor(0xFF, 0x85, 0x00)));
}

void TransferRecordListViewController::requestWithOverlay(const QString& url, const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, url, true, "数据加载中", false, this);
}

void TransferRecordListViewController::refreshContentData()
{
    bussineDataService::sharedDataService().startHttpRequest({}, Api::FastCash::FastCashListCount, false, {}, false,
                                                             this);
    transferListView->pager.refresh();
}

void TransferRecordListViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::FastCash::FastCashList)
        showPage(answer);
    else if (answer.busineCode == Api::FastCash::FastCashListCount)
        showCount(fromJson<TransferRecordModel>(answer.backData).countOf(m_state).integer());
    else if (answer.busineCode == Api::FastCash::complete)
        refreshContentData();
    else if (answer.busineCode == Api::FastCash::addCashInfo && answer.backData.isObject())
        push(new BianXianFirstViewController(fromJson<BianXianFirstModel>(answer.backData)));
}

void TransferRecordListViewController::showPage(const Answer& answer)
{
    if (!answer.backData.isObject())
        return requestFailed(answer);
    const auto page = fromJson<TransferRecordPageModel>(answer.backData);
    if (transferListView->pager.accept(answer, page.list, page.total_page.integer()) && page.total.isPresent())
        showCount(page.total.integer());
}

void TransferRecordListViewController::requestFailed(const Answer& answer)
{
    if (answer.busineCode == Api::FastCash::FastCashList)
        transferListView->pager.fail(answer);
    else if (answer.busineCode != Api::FastCash::FastCashListCount)
        showMessageOf(answer, "提示");
}

void TransferRecordListViewController::transferRecordListViewDidSelectWithIndexPath(
    const TransferRecordListModel& holding)
{
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(holding.prj_id));
}

void TransferRecordListViewController::transferRecordListViewCheckContractWithIndexPath(
    const TransferRecordListModel& holding)
{
    if (!holding.hasContract())
        return;
    auto* contract = new ZUPWebPactViewController;
    contract->setTitle("合同");
    contract->protcolUrlModel = holding.protcol_url;
    contract->ordId = holding.prj_order_id;
    push(contract);
}

void TransferRecordListViewController::transferRecordListViewRepayListWithIndexPath(
    const TransferRecordListModel& holding)
{
    if (holding.hasRepayPlan())
        push(new RefundListViewController(holding.prj_order_id));
}

void TransferRecordListViewController::transferRecordListViewBianXianWithIndexPath(
    const TransferRecordListModel& holding)
{
    if (holding.isIn(TransferState::CanCash))
        BianXianFirstViewController::requestPreparation(this, holding.prj_order_id);
    else if (holding.isIn(TransferState::Cashing))
        requestWithOverlay(Api::FastCash::complete, {{"fid", holding.fid}});
}
