/*
 * Covers the list of investment records, the pages its cards open, and the counts per status and
 * product family. The tests set cards on screen and rows in the list's pager against the sandbox's
 * orders and the fields of the latest list request. Tabs and sort buttons start a new query at
 * page one and scrolling adds pages, while coming back from a card must not load the list again.
 */
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "detail/ProductBaseVC.h"
#include "records/investments/InvestRecordListVC.h"
#include "records/presale/CheckContractPreSaleVC.h"
#include "support/EntrySteps.h"
#include "support/Investing.h"
#include "support/RecordSteps.h"
#include "support/WebSteps.h"

using namespace testing;
using InvestmentRecords = AppTest;

namespace {

// All rows loaded so far, including those scrolled out of sight. They belong to the list on
// screen, so a test that leaves it copies the record it needs.
const QList<InvestRecordListModel>& records()
{
    return onScreen<InvestRecordListView>()->pager.rows();
}

// Joins the fields into one short text: family, tab, order by payment, order by deal, page. For
// example, "0 1 asc desc 1" is the first tab with the latest deal on top, page one.
QString lastQuery()
{
    const sandbox::Request request = lastSent("FinancList/ilist");
    return QStringList{request["prj_type"], request["type"], request["order_by_payment"], request["order_by_deal"],
                       request["p"]}
        .join(' ');
}

} // namespace

TEST_F(InvestmentRecords, AnInvestmentJustMadeIsListed)
{
    signIn();
    openProject(sandbox::openProjectId);
    askToInvest("700");
    enterPayPassword();
    topScreen()->popToRoot();
    settle();
    tap("账户");
    tap("投资记录");
    // Turns the order by deal time round, which puts the new order on the first card. The count
    // rises from 15 to 16.
    tap("交易时间");
    EXPECT_TRUE(sees("投资笔数(16)"));
    EXPECT_THAT(textsOf(cardsOnScreen<TableCell>().first()), IsSupersetOf({"Ondrel-精密机械采购贷26期", "700.00"}));
}

TEST_F(InvestmentRecords, TabsSortsAndPagesShowTheUsersOrders)
{
    signIn();
    tap("账户");
    tap("投资记录");
    EXPECT_EQ(lastQuery(), "0 1 asc asc 1");
    EXPECT_TRUE(sees(sandbox::grouped(world().holdingsOf(world().demoUser()).principalDue)));
    EXPECT_TRUE(sees("投资笔数(15)"));
    EXPECT_THAT(records(), SizeIs(10));

    // Pages hold ten rows, so the second brings the remaining five. The next scroll must not ask
    // for a third, which keeps the requests at 2.
    wheel(onScreen<TableView>(), 100);
    EXPECT_THAT(records(), SizeIs(15));
    wheel(onScreen<TableView>(), 100);
    EXPECT_THAT(sent("FinancList/ilist"), SizeIs(2));
    const TableCell* last = cardsOnScreen<TableCell>().last();
    EXPECT_EQ(last->indexPath.row, 14);
    // The bottom edge of the last card must be inside the window, so the list can be scrolled
    // right to its end.
    EXPECT_LE(last->mapTo(appWindow(), QPoint(0, last->height())).y(), screenHeight());

    tap("回款时间");
    EXPECT_EQ(lastQuery(), "0 1 desc asc 1");
    EXPECT_THAT(records(), SizeIs(10));
    EXPECT_EQ(cardsOnScreen<TableCell>().first()->indexPath.row, 0);
    tap("回款结束");
    // A second tap on the chosen tab sends nothing. The four requests are two pages, one sort and
    // one change of tab.
    tap("回款结束");
    EXPECT_EQ(lastQuery(), "0 2 desc asc 1");
    EXPECT_THAT(sent("FinancList/ilist"), SizeIs(4));
    EXPECT_TRUE(sees("投资笔数(10)"));
    // Each button flips its own order and leaves the other alone, so desc asc becomes asc desc
    // after both.
    tap("交易时间");
    tap("回款时间");
    EXPECT_EQ(lastQuery(), "0 2 asc desc 1");
}

TEST_F(InvestmentRecords, ACardOpensItsProjectContractAndPlan)
{
    signIn();
    tap("账户");
    tap("投资记录");
    const InvestRecordListModel record = records().first();

    tap(onFirstCard("还款计划"));
    EXPECT_EQ(lastSent("Invest/order_replay_plan")["order_id"], record.order_id);
    EXPECT_TRUE(sees("(第1期)"));
    EXPECT_TRUE(sees(record.incoming));
    tap("返回");

    tap(onFirstCard("电子合同"));
    EXPECT_TRUE(sees("借款合同"));
    // The page fills in after its screen has opened, so its text has to be waited for.
    EXPECT_TRUE(eventually([&] { return inPage("document.body.innerText").contains(record.order_id); }));
    tap("返回");

    tap(onFirstCard("投资金额(元)"));
    EXPECT_TRUE(topScreen<ProductBaseVC>());
    EXPECT_EQ(lastSent("Invest/pdetail")["prj_id"], record.prj_id);
    tap("返回");
    EXPECT_TRUE(topScreen<InvestRecordListVC>());
    // Still the one request from opening the list: three returns have not loaded it again.
    EXPECT_THAT(sent("FinancList/ilist"), SizeIs(1));
}

TEST_F(InvestmentRecords, APreSaleHoldingHasItsOwnCardAndBothContracts)
{
    signIn();
    tap("账户");
    tap("投资记录");
    tap("交易时间");
    EXPECT_EQ(lastQuery(), "0 1 asc desc 1");
    // Looks the order up by its project, and so gets the id the first card must have without
    // relying on the sandbox's order.
    const QList<sandbox::Order*> orders = world().ordersOf(world().demoUser());
    const sandbox::Order* order =
        *std::ranges::find(orders, sandbox::soldOutPreSaleProjectId, &sandbox::Order::projectId);
    ASSERT_EQ(records().first().order_id, order->id);
    const QStringList card = textsOf(cardsOnScreen<TableCell>().first());
    EXPECT_THAT(card,
                IsSupersetOf(QStringList{"预约日期: ", sandbox::dateText(order->time), "港口仓储经营贷07期",
                                         "预售投资中", "预售投资金额(元): ", "5,000.00", "12个月", "查看合同"}));
    // The next card is an ordinary one.
    EXPECT_THAT(textsOf(cardsOnScreen<TableCell>().value(1)), Contains("电子合同"));

    tap(onFirstCard("查看合同"));
    ASSERT_TRUE(topScreen<CheckContractPreSaleVC>());
    EXPECT_TRUE(sees("服务协议"));
    tap("查看借款合同");
    EXPECT_EQ(lastSent("/Index/Protocol/order")["order_id"], order->id);
    EXPECT_TRUE(eventually([&] { return inPage("document.body.innerText").contains(order->id); }));
    tap("返回");
    tap("查看服务协议");
    EXPECT_EQ(topScreen()->title(), "服务协议");
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "10");
    EXPECT_TRUE(eventually([] { return inPage("document.body.innerText").contains("Corvenna服务协议"); }));

    // Nothing of the pre-sale may be paid back yet.
    tap("返回");
    tap("返回");
    // The button is there, but tapping it must neither leave the list nor ask for a plan.
    tap(onFirstCard("还款列表"));
    EXPECT_TRUE(topScreen<InvestRecordListVC>());
    EXPECT_TRUE(sent("Invest/order_replay_plan").isEmpty());
}

TEST_F(InvestmentRecords, TheWebCommandOpensTheCountsPerFamily)
{
    signIn();
    open(new NewproductWebViewController({}, webPageUrl("#/myReward")));
    tapInPage("goFinanceRecord");
    ASSERT_TRUE(eventually([] { return sees("所有投资产品"); }));
    settle();
    // Puts the first and last text of each row together, a status and its number, so one
    // comparison covers all rows and their order.
    const auto counts = [] {
        QStringList rows;
        for (const TableCell* cell : cardsOnScreen<TableCell>())
            rows << textsOf(cell).first() + textsOf(cell).last();
        return rows.join(' ');
    };
    // The first four add up to 15 and the last is 10, the same totals that the list shows under
    // its two tabs.
    EXPECT_EQ(counts(), "预售投资1 投资中0 投资结束1 待还款13 已还款结束10");

    tap("所有投资产品");
    tap("Pavix");
    EXPECT_EQ(lastSent("FinancList/getCountsByStatus")["prj_type"], "3");
    EXPECT_EQ(counts(), "预售投资1 投资中0 投资结束0 待还款4 已还款结束2");

    // One family's late answer must not show under the next.
    service().script("FinancList/getCountsByStatus", Fault::hang());
    // Tapping the current family's name opens the choice. The answer for the next family is held,
    // so its rows stay at 0.
    tap("Pavix");
    tap("Queltra");
    EXPECT_EQ(counts(), "预售投资0 投资中0 投资结束0 待还款0 已还款结束0");
    tap("Queltra");
    tap("Rindo");
    // The held answer is for a family that is no longer chosen, so the counts of the third one
    // must stand.
    service().release();
    settle();
    EXPECT_EQ(counts(), "投资中0 投资结束0 待还款1 已还款结束0");

    tap("待还款");
    EXPECT_EQ(topScreen<InvestRecordListVC>()->title(), "待还款");
    EXPECT_EQ(lastQuery(), "0 1 asc asc 1");
}
