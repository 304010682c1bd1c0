#include "gallery/Gallery.h"
#include "records/investments/InvestRecordListVC.h"
#include "records/investments/InvestRecordTableView.h"
#include "records/investments/InvestRecordVC.h"
#include "records/presale/CheckContractPreSaleVC.h"
#include "records/presale/InvestRecordListYuShouCell.h"
#include "records/repayment/RefundListViewController.h"
#include "support/RecordSteps.h"

namespace {

void publishLoan()
{
    signIn();
    openLiquidationForm();
    prepareLiquidation();
    tap("确定");
}

void showLoanAfter(Duration wait, const QString& state)
{
    publishLoan();
    tap("查看账户");
    advance(wait);
    openLiquidationList(state);
}

InvestRecordTableView* showGrid()
{
    auto* grid = stage("投资记录")->add<InvestRecordTableView>();
    grid->pin().fill();
    grid->setTitleArray({{"项目", 135}, {"金额(元)", 75}, {"日期", 80}});
    QList<QStringList> columns(3);
    for (const sandbox::Order* order : world().ordersOf(world().demoUser())) {
        columns[0] << world().findProject(order->projectId)->name;
        columns[1] << sandbox::grouped(order->amount);
        columns[2] << sandbox::dateText(order->time);
    }
    grid->setDataArray(columns);
    return grid;
}

InvestRecordListModel preSaleRecord()
{
    return {.prj_name = "仓储贷07期",
            .prj_type_display = "Pavix",
            .ctime_show = "2026-03-01",
            .buy_time_show = "2026-03-04",
            .money_show = "5,000.00",
            .time_limit_show = "12个月",
            .profit_show = "5,510.00",
            .status = "1",
            .repay_percent = "0"};
}

} // namespace

TEST_F(Gallery, InvestRecordVC)
{
    signIn();
    open(new InvestRecordVC);
}

TEST_F(Gallery, InvestRecordVC_menu)
{
    signIn();
    open(new InvestRecordVC);
    tap("所有投资产品");
}

TEST_F(Gallery, InvestRecordListVC)
{
    signIn();
    open(new InvestRecordListVC);
}

TEST_F(Gallery, InvestRecordListVC_preSale)
{
    signIn();
    open(new InvestRecordListVC);
    tap("交易时间");
}

TEST_F(Gallery, InvestRecordListVC_empty)
{
    signIn(sandbox::lowBalanceMobile);
    open(new InvestRecordListVC);
}

TEST_F(Gallery, InvestRecordListNormalCell_extras)
{
    signIn();
    sandbox::Order* order = world().bidsOn(*world().findProject("2018")).last();
    order->rewardId = world().demoUser().rewards.first().id;
    world().findProject("2018")->rewardRate = 50;
    open(new InvestRecordListVC);
    tap("回款时间");
    const auto& records = onScreen<InvestRecordListView>()->pager.rows();
    const auto found = std::ranges::find(records, order->id, &InvestRecordListModel::order_id);
    onScreen<TableView>()->setContentOffset(
        onScreen<TableView>()->rectForRow({0, int(found - records.begin())}).topLeft());
}

TEST_F(Gallery, RefundListViewController)
{
    signIn();
    open(new RefundListViewController(world().bidsOn(*world().findProject(sandbox::repayingProjectId)).last()->id));
}

TEST_F(Gallery, InvestRecordTableView)
{
    showGrid()->setIfShowBtn(false);
}

TEST_F(Gallery, InvestRecordTableView_dimmed)
{
    InvestRecordTableView* grid = showGrid();
    grid->setIfShowBtn(true);
    grid->setIfShowBackgroundView(true);
}

TEST_F(Gallery, InvestRecordListYuShouCell)
{
    View* page = stage("预售投资");
    InvestRecordListModel record = preSaleRecord();
    qreal top = 0;
    const auto addCard = [&] {
        auto* card = page->add<InvestRecordListYuShouCell>();
        card->setFrame(0, top, screenWidth(), card->heightFor(record));
        card->investYuShouCellReloadWithModle(record, top == 0);
        top = card->frame().bottom();
    };
    addCard();
    record.status = "2";
    record.repay_percent = "40";
    record.icon_activity = record.icon_bianxian = record.can_bianxian = record.is_have_repayplan = "1";
    addCard();
}

TEST_F(Gallery, InvestRecordListYuShouCell_tip)
{
    auto* card = stage("预售投资")->add<InvestRecordListYuShouCell>();
    InvestRecordListModel record = preSaleRecord();
    record.icon_activity = "1";
    card->setFrame(0, 0, screenWidth(), card->heightFor(record));
    card->investYuShouCellReloadWithModle(record, true);
    tap("综合收益说明");
}

TEST_F(Gallery, CheckContractPreSaleVC)
{
    open(new CheckContractPreSaleVC);
}

TEST_F(Gallery, TransferRecordVC)
{
    signIn();
    tap("变现管理");
}

TEST_F(Gallery, TransferRecordListViewController)
{
    signIn();
    openLiquidationList("可变现");
}

TEST_F(Gallery, TransferRecordListViewController_running)
{
    showLoanAfter(4min, "变现中");
}

TEST_F(Gallery, TransferRecordListViewController_done)
{
    showLoanAfter(10min, "已变现");
}

TEST_F(Gallery, ZUPWebPactViewController)
{
    signIn();
    openLiquidationList("可变现");
    tap(onFirstCard("查看合同"));
}

TEST_F(Gallery, BianXianFirstViewController)
{
    signIn();
    openLiquidationForm();
}

TEST_F(Gallery, BianXianComfirmViewController)
{
    signIn();
    openLiquidationForm();
    tap("确定");
}

TEST_F(Gallery, BianXianSuccessViewController)
{
    publishLoan();
}
