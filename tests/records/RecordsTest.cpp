/*
 * Tests the investment record screens: cards, lists with tabs and paging, repayment plans,
 * contracts and the pre-sale variants. Some tests place a single card or grid on the stage and
 * feed it records made from JSON. The others sign in, script the service's answer and then open a
 * screen, in that order, because the screen asks for its data as it opens. They judge the result
 * by the texts shown, the screen on top and the fields of the requests sent.
 */
#include "platform/WebView.h"
#include "records/investments/InvestRecordListVC.h"
#include "records/investments/InvestRecordTableView.h"
#include "records/liquidation/TransferRecordListViewController.h"
#include "records/liquidation/TransferRecordVC.h"
#include "records/liquidation/ZUPWebPactViewController.h"
#include "records/presale/CheckContractPreSaleVC.h"
#include "records/presale/InvestRecordListYuShouCell.h"
#include "records/repayment/RefundListViewController.h"
#include "support/RecordSteps.h"
#include "support/WebSteps.h"

#include <QJsonDocument>

using namespace testing;
using Records = AppTest;

namespace {

// JSON that does not parse gives an empty object and so a record without values, not an error; a
// slip in a literal shows up only in the expectations.
InvestRecordListModel recordFrom(const QByteArray& json)
{
    return fromJson<InvestRecordListModel>(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST_F(Records, ACardShowsItsRecordAndNothingOfThePreviousOne)
{
    auto* card = stage()->add<InvestRecordListNormalCell>();
    // Flags and numbers come in mixed forms here, "4" as text and 1 as a number, while the next
    // record has true and 3; the card must read them all.
    const InvestRecordListModel full = recordFrom(R"({"prj_type_display": "Lumeo", "prj_name": "甲", "rate": "7%",
        "reward_money_rate": 1.5, "time_limit_view": "12个月", "money": "100", "incoming": "107", "is_float": 1,
        "bid_status": "4", "worth_view": "1.0235", "reward_type_tips": "", "date_deal": "今天"})");
    card->setFrame(0, 0, screenWidth(), card->heightFor(full));
    card->investNormalCellReloadWithModle(full);
    EXPECT_EQ(card->frame().height(), 305);
    EXPECT_THAT(textsOf(card),
                IsSupersetOf({"Lumeo-甲", "含1.5%奖励", "107", "()", "成交时间: 今天", "当期净值(元):1.0235"}));

    const InvestRecordListModel bare =
        recordFrom(R"({"prj_name": "乙", "incoming": "0", "is_float": true, "bid_status": 3, "worth_view": "1"})");
    // The same card is filled again without being cleared, as a table does when it reuses a cell.
    card->investNormalCellReloadWithModle(bare);
    EXPECT_EQ(card->heightFor(bare), 257);
    // The list is exact, so a reward, date or net value left over from the fuller record fails the
    // test. The "0" for the expected return is not shown as a figure; "--" stands in its place.
    EXPECT_THAT(textsOf(card),
                UnorderedElementsAre("乙", "--", "投资金额(元)", "预期到期收回(元)", "还款计划", "电子合同"));
}

TEST_F(Records, ARecordOpensOnlyWhatItHas)
{
    signIn();
    // The 7 is no record and must be skipped. The real record claims a contract and a plan but is
    // disabled, so none of its controls may open a screen.
    scriptData("FinancList/ilist",
               R"({"list": [7, {"prj_name": "甲", "is_disabled": 1, "is_have_contract": 1, "is_have_repayplan": 1}]})");
    const ViewController* investments = open(new InvestRecordListVC);
    EXPECT_TRUE(sees("0.00"));
    for (const char* control : {"甲", "电子合同", "还款计划"}) {
        tap(control);
        EXPECT_EQ(topScreen(), investments) << control;
    }

    scriptData("FastCash/FastCashList", R"({"list": [{"type": "9", "is_view": "0"}]})");
    // The count of 4 is handed in by the caller and shown as given, although the list holds one
    // record.
    const ViewController* holdings = open(new TransferRecordListViewController("可变现", TransferState::CanCash, 4));
    EXPECT_TRUE(sees("项目数 4"));
    EXPECT_FALSE(sees("立即变现"));
    tap("查看合同");
    tap("还款列表");
    EXPECT_EQ(topScreen(), holdings);
}

TEST_F(Records, AfterAFailedTabChangeTheNextLoadReplacesTheRows)
{
    signIn();
    open(new InvestRecordListVC);
    const auto& pager = onScreen<InvestRecordListView>()->pager;
    // A copy, because the pager is held by reference and its rows are replaced further down.
    const Text first = pager.row(0).order_id;
    // The refusal must be scripted before the tap, which sends the request at once. The old rows
    // stay although the tab has changed.
    service().script("FinancList/ilist", Fault::answer(Reply::refused("繁忙")));
    tap("回款结束");
    EXPECT_EQ(pager.row(0).order_id, first);

    // Scrolling to the end asks for more rows. As the new tab has loaded nothing yet, this third
    // request must ask for its page 1, not for page 2 of the old tab.
    wheel(onScreen<TableView>(), 100);
    EXPECT_EQ(sent("FinancList/ilist").value(2)["type"], "2");
    EXPECT_EQ(sent("FinancList/ilist").value(2)["p"], "1");
    // Ten rows and a different first order show that the page replaced the old rows instead of
    // being added to them.
    EXPECT_EQ(pager.size(), 10);
    EXPECT_NE(pager.row(0).order_id, first);
}

TEST_F(Records, AfterAFailedFirstRequestTheListCanBePulled)
{
    signIn();
    // The request is lost without an answer, so the screen has neither rows nor an empty list to
    // show. Its tabs and table must be there all the same, or there would be nothing to pull.
    service().script("FinancList/ilist", Fault::drop());
    open(new InvestRecordListVC);
    ASSERT_TRUE(sees("待回款"));
    drag(onScreen<TableView>(), {0, 200});
    EXPECT_TRUE(sees("投资笔数(15)"));
    EXPECT_FALSE(sees("暂无记录"));
}

TEST_F(Records, AnEmptyListKeepsItsTabsAndAnUnreadableOneDoesNot)
{
    signIn(sandbox::lowBalanceMobile);
    open(new InvestRecordListVC);
    EXPECT_TRUE(sees("暂无记录"));
    // An array in place of the expected object counts as unreadable. The user's real answer before
    // it was merely empty, and there the tab could still be tapped.
    scriptData("FinancList/ilist", "[]");
    tap("回款结束");
    EXPECT_TRUE(sees("暂无记录"));
    EXPECT_FALSE(sees("回款结束"));
}

TEST_F(Records, ThePlanNamesItsPeriods)
{
    signIn();
    // The period comes as a phrase, a number or a bare word: the phrase loses its ending, 3
    // becomes "第3期" and the word stays as it is. The last row also lacks a date and a status.
    scriptData("Invest/order_replay_plan", R"({"list": [
        {"repay_date": "01-01", "repay_periods": "募集期利息", "status": "还款结束"},
        {"repay_date": "02-01", "repay_periods": 3, "status": "待还款"}, {"repay_periods": "展期"}]})");
    open(new RefundListViewController(world().ordersOf(world().demoUser()).first()->id));
    QStringList lines;
    for (const TableCell* cell : cardsOnScreen<TableCell>())
        lines << textsOf(cell).join("");
    EXPECT_THAT(lines, ElementsAre("01-01(募集期)(已还款)", "02-01(第3期)", "(展期)"));

    // With an empty order id the field is left out of the request altogether, not sent as an empty
    // value.
    open(new RefundListViewController({}));
    EXPECT_FALSE(lastSent("Invest/order_replay_plan").fields.contains("order_id"));
    EXPECT_TRUE(sees("暂无数据"));
}

TEST_F(Records, AContractIsAskedByOrderAndCannotReadLocalFiles)
{
    signIn();
    auto* page = new ZUPWebPactViewController;
    // The kind of source and the order id must be set before open(), which sends the request built
    // from them.
    page->sourceType = ZUPWebPactViewController::ByOrder;
    page->ordId = world().ordersOf(world().demoUser()).first()->id;
    scriptData("FinancList/protocolView", R"({"title": "合同甲", "content": "<p>条款</p>"})");
    open(page);
    EXPECT_EQ(lastSent("FinancList/protocolView")["id"], page->ordId);
    EXPECT_EQ(page->title(), "合同甲");
    // The content is rendered asynchronously, so the text is polled for. The next check relies on
    // the page being ready.
    EXPECT_TRUE(eventually([] { return inPage("document.body.innerText") == "条款"; }));
    // The request is synchronous, so the script's value is the outcome itself: 'read' if the file
    // could be opened, 'refused' if the engine threw.
    EXPECT_EQ(inPage("try { const r = new XMLHttpRequest(); r.open('GET', 'file:///etc/passwd', false); r.send();"
                     " 'read' } catch (error) { 'refused' }"),
              "refused");

    // With the service no longer listening, the load fails instead of being answered. The progress
    // overlay must go away in that case too, or it would block the screen.
    service().setListening(false);
    page->webView->load(world().serviceUrl + "/gone");
    settle();
    EXPECT_FALSE(onScreen<ProgressOverlay>());
}

TEST_F(Records, TheContractChoiceFallsBackToTheServiceAgreement)
{
    auto* choice = new CheckContractPreSaleVC;
    // Just the loan contract's path is given. The first button uses its id 17, while the second
    // has no path of its own and falls back to id 10.
    choice->pre_protocol = "/Index/Protocol/view?id=17";
    open(choice);
    tap("查看借款合同");
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "17");
    tap("返回");
    tap("查看服务协议");
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "10");
}

TEST_F(Records, ThePreSaleCardReportsItsButtonsAndTogglesItsTip)
{
    // Stands in for the list screen and notes which callback the card makes, so that the order of
    // taps can be compared.
    struct Host : InvestRecordListYuShouCellDelegate {
        void investRecordListYuShouCellBianXianWithIndexPath(IndexPath) override { heard << "cash"; }
        void investRecordListYuShouCellQuestionClickWithIndexPath(IndexPath) override { heard << "tip"; }
        void investRecordListYuShouCellLookOrderContractWithIndexPath(IndexPath) override { heard << "contract"; }
        void investRecordListYuShouCellRepayListWithIndexPath(IndexPath) override { heard << "plan"; }
        QStringList heard;
    } host;
    auto* card = stage()->add<InvestRecordListYuShouCell>();
    card->investDelegate = &host;
    // The two icon flags bring out the liquidation button and the question mark of the tip, which
    // are tapped below.
    const InvestRecordListModel record = recordFrom(R"({"status": 2, "icon_bianxian": 1, "icon_activity": 1})");
    card->setFrame(0, 0, screenWidth(), card->heightFor(record));
    card->investYuShouCellReloadWithModle(record, true);
    EXPECT_TRUE(sees("投资成功"));
    for (const char* control : {"查看合同", "还款列表", "立即变现", "综合收益说明"})
        tap(control);
    EXPECT_THAT(host.heard, ElementsAre("contract", "plan", "cash", "tip"));
    EXPECT_TRUE(card->isZongHeShouYiViewAppear);
    // The open tip lies between the heading and the figures, over none of the card's texts.
    const View* tip = findView("综合收益=本息收益+利率奖励")->superview();
    // Parts sit at different depths, so their origins are mapped to the card before frames are
    // compared.
    const auto frameOf = [&](const View* part) { return QRectF(part->mapTo(card, QPoint()), part->size()); };
    for (const View* part : card->findAll()) {
        // The tip and its direct children are left out, since they overlap the tip by design.
        if (part->isVisible() && !part->shownText().isEmpty() && part != tip && part->superview() != tip) {
            EXPECT_TRUE(frameOf(part).intersected(frameOf(tip)).isEmpty()) << part->shownText().toStdString();
        }
    }

    // An empty record with the tip closed must clear the status, the button and the tip from the
    // reused card.
    card->investYuShouCellReloadWithModle({}, false);
    EXPECT_EQ(card->heightFor({}), 143);
    // The height follows the record passed in, not the one being shown: the card is empty at this
    // point.
    EXPECT_EQ(card->heightFor(record), 178 + 13);
    for (const char* gone : {"投资成功", "立即变现", "综合收益"})
        EXPECT_FALSE(sees(gone));
}

TEST_F(Records, TheGridAsksForPageAfterPageAndBearsShortColumns)
{
    struct Host : InvestRecodHistoryViewDelegate {
        void requestInvestRecodHistory(qint64 page) override { pages << page; }
        void scrollViewBeginDrag(ScrollView*) override { ++drags; }
        QList<qint64> pages;
        int drags = 0;
    } host;
    auto* grid = stage()->add<InvestRecordTableView>();
    grid->pin().fill();
    grid->delegate = &host;
    grid->setTitleArray({{"项目", 100}, {"金额", 60}, {"状态", 60}});
    for (int pull = 0; pull < 2; ++pull) {
        // The columns have two, one and no entries for three titles. The longest gives the number
        // of rows, and the gaps must stay blank: row 1 shows just "乙".
        grid->setDataArray({{"甲", "乙"}, {"100"}});
        drag(grid->contentTableView, {0, -250});
    }
    // The first page counts as loaded from the start, so pulling at the end asks for 2 and then 3.
    EXPECT_THAT(host.pages, ElementsAre(2, 3));
    EXPECT_EQ(host.drags, 2);
    EXPECT_THAT(textsOf(grid->contentTableView->cellAt({0, 1})), ElementsAre("乙"));
}

TEST_F(Records, AReusedPreSaleCardKeepsItsNameAndBadgesClearOfTheNewStatus)
{
    // The narrowest screen leaves the least room beside the status.
    screenSize = {320, 480};
    // The new size is set before quit(), so that the window built for stage() afterwards has it.
    quit();
    auto* card = stage()->add<InvestRecordListYuShouCell>();
    const InvestRecordListModel first = recordFrom(R"({"prj_name": "甲", "status": 3})");
    card->setFrame(0, 0, screenWidth(), card->heightFor(first));
    card->investYuShouCellReloadWithModle(first, true);
    settle();
    // Everything that competes for the line comes together here: a product type, a long name and
    // both badges, after a first record with a one-character name and another status.
    const InvestRecordListModel next = recordFrom(R"({"prj_type_display": "Pavix",
        "prj_name": "港口仓储经营贷港口仓储经营贷07期", "status": 1, "can_bianxian": 1, "icon_activity": 1})");
    card->investYuShouCellReloadWithModle(next, false);
    settle();
    const auto frameOf = [&](const View* part) { return QRectF(part->mapTo(card, QPoint()), part->size()); };
    const View* status = findView("预售投资中");
    // The heading's line: the product type, the name and the two badges.
    int heading = 0;
    for (const View* part : card->findAll()) {
        const QRectF frame = frameOf(part);
        // Picks out the heading's line by position, with a top from 28 up to 40, while the limit
        // on height leaves out the containers around it.
        if (part != status && part->isVisible() && frame.top() >= 28 && frame.top() < 40 && frame.height() <= 20) {
            ++heading;
            EXPECT_LE(frame.right(), frameOf(status).left()) << part->shownText().toStdString();
        }
    }
    // Without this the loop would pass even if it had matched nothing, for instance after the line
    // had moved.
    EXPECT_GE(heading, 4);
}

TEST_F(Records, APreSaleRecordsLoanContractIsNeverShownAsTheServiceAgreement)
{
    signIn();
    // As for every record, "server_protocol" is the loan contract; an older record may lack "pre_protocol".
    scriptData("FinancList/ilist", R"({"list": [{"is_pre_sale": "1", "prj_name": "甲", "status": "2",
        "server_protocol": "/Index/Protocol/view?id=17"}]})");
    open(new InvestRecordListVC);
    tap("查看合同");
    // An ASSERT, because the taps below make sense only on the choice screen.
    ASSERT_TRUE(topScreen<CheckContractPreSaleVC>());
    tap("查看服务协议");
    // The older record has no path for the service agreement, so the default id 10 is asked for,
    // not the 17 of its loan contract.
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "10");
    tap("返回");
    tap("查看借款合同");
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "17");

    scriptData("FinancList/ilist", R"({"list": [{"is_pre_sale": "1", "prj_name": "乙", "status": "2",
        "server_protocol": "/Index/Protocol/view?id=17", "pre_protocol": "/Index/Protocol/view?id=37"}]})");
    open(new InvestRecordListVC);
    tap("查看合同");
    tap("查看借款合同");
    // When both paths are present, "pre_protocol" wins over "server_protocol", hence 37 and not
    // 17.
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "37");
}

TEST_F(Records, APreSaleCardsLiquidationLeadsToTheLiquidationManagement)
{
    signIn();
    scriptData("FinancList/ilist", R"({"list": [{"is_pre_sale": "1", "prj_name": "甲", "icon_bianxian": "1"}]})");
    open(new InvestRecordListVC);
    tap("立即变现");
    EXPECT_TRUE(topScreen<TransferRecordVC>());
    // Opening the management screen must ask for its counts exactly once.
    EXPECT_THAT(sent("FastCash/FastCashListCount"), SizeIs(1));
}
