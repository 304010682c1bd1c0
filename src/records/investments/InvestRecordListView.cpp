/*
 * Shows the investment records under a header that stays in place while the table scrolls. The
 * constructor builds the header from the top down and then the table, whose rows come from the
 * pager. Tabs and sort buttons change their own look first and then tell investListDelegate, which
 * sends the request and returns the answer through reloadInvestList. Taps on a card's buttons
 * arrive with an index path, and report turns that into a record for the delegate.
 */
#include "records/investments/InvestRecordListView.h"

#include "Tools/Colors.h"
#include "ui/NoRecordView.h"
#include "ui/RefreshSingleView.h"

namespace {

Picture summaryBackground()
{
    // Only these two exact sizes have a picture of their own; any other size gets the general one.
    const QSize pixels = env().device.pixelSize();
    if (pixels == QSize(750, 1334))
        return "zup_invest_record_back_6@2x.png";
    return pixels == QSize(1242, 2208) ? "zup_invest_record_back_6p@2x.png" : "zup_invest_record_back@2x.png";
}

} // namespace

InvestRecordListView::InvestRecordListView()
{
    View* header = add(QColor(Qt::white));
    header->pin().fillX().top().height(150);
    // The inner calls run first: the summary, the tabs below it, then the sort row in what is left
    // of the 150, about 38 after 70 and 42.
    addSortRow(header, addTabs(header, addSummary(header)));
    header->addLine(Colors::line)->pin().resetY().bottom().height(0.5);
    addTable(header);
    // Needs the tabs and the indicator to exist. It tells the delegate nothing, so the first
    // request is left to the owner.
    showTab(0);
}

View* InvestRecordListView::addSummary(View* header)
{
    auto* summary = header->add<ImageView>(summaryBackground());
    summary->pin().fillX().top().height(70);
    const auto addTotal = [&](const QString& caption, qreal x) {
        auto* amount = summary->add<Label>("", scaled(14), Qt::white, Qt::AlignHCenter);
        // Each total takes half the screen: at a width of 375 the second begins at 187.5.
        amount->setFrame(x, 17, screenWidth() / 2, 20);
        auto* label = summary->add<Label>(caption, scaled(10.5), Colors::white(0.5), Qt::AlignHCenter);
        label->pin().matchX(amount).below(amount).height(20);
        return amount;
    };
    m_principal = addTotal("待收本金(元)", 0);
    m_earnings = addTotal("预期待收收益(元)", screenWidth() / 2);
    return summary;
}

View* InvestRecordListView::addTabs(View* header, View* above)
{
    for (const char* title : {"待回款", "回款结束"}) {
        // Taken before the tab is appended, so the first gets 0 and the second 1. The same number
        // places the tab and is reported to the delegate.
        const int index = int(m_tabs.size());
        auto* tab = header->add<Button>(title, boldFont(scaled(14)), Colors::grey33);
        tab->setTitleColor(Colors::orange, Button::Selected);
        tab->pin().left(index * screenWidth() / 2).width(screenWidth() / 2).below(above).height(42);
        tab->onTap = [this, tab, index] {
            // A tap on the current tab sends no new request.
            if (tab->isSelected())
                return;
            showTab(index);
            if (investListDelegate)
                investListDelegate->investRecordListViewRefreshDataWithRecordType(index);
        };
        m_tabs << tab;
    }
    View* line = header->addLine(Colors::line);
    line->pin().below(m_tabs.first());
    m_indicator = header->add(Colors::orange);
    // No horizontal place yet; showTab centres it under the chosen tab.
    m_indicator->pin().size(110, 2).centerYOn(line);
    return line;
}

// Expects an index within m_tabs. Selecting one tab deselects the other, which the guard in the
// tap handler relies on.
void InvestRecordListView::showTab(int tab)
{
    for (Button* button : m_tabs)
        button->setSelected(button == m_tabs[tab]);
    m_indicator->pin().centerXOn(m_tabs[tab]);
}

void InvestRecordListView::addSortRow(View* header, View* above)
{
    View* row = header->add();
    row->pin().fillX().below(above).bottom();
    Button* byRepayment =
        addSortButton(row, "回款时间", &InvestRecordListViewDelegate::investRecordListViewRefreshDataWithhkDateAsc);
    byRepayment->pin().left(14);
    addSortButton(row, "交易时间", &InvestRecordListViewDelegate::investRecordListViewRefreshDataWithjyDateAsc)
        ->pin()
        .after(byRepayment, 20);

    productNumLabel = row->add<Label>("", scaled(12), Colors::grey88, Qt::AlignRight);
    productNumLabel->pin().right(8).fillY();
}

Button* InvestRecordListView::addSortButton(View* row, const QString& title,
                                            void (InvestRecordListViewDelegate::*report)(bool))
{
    auto* button = row->add<Button>(title, scaled(12), Colors::grey88);
    button->setImage("zup_arrow");
    button->setImage("zup_arrow_down", Button::Selected);
    button->setImagePosition(Button::ImagePosition::Right, 3);
    button->pin().fillY().width(74);
    button->onTap = [this, button, report] {
        // Selected means descending. The state flips first and is then reported inverted: the
        // first tap selects the button and reports false, for descending. Each button keeps its
        // own state, so both orders stay in force together.
        button->setSelected(!button->isSelected());
        if (investListDelegate)
            (investListDelegate.get()->*report)(!button->isSelected());
    };
    return button;
}

void InvestRecordListView::addTable(View* above)
{
    contentTable = add<RefreshSingleView>();
    contentTable->pin().fillX().below(above).bottom();
    auto* noRecordView = add<NoRecordView>();
    // Covers the table's area only, so the tabs and sort buttons above stay within reach.
    noRecordView->pin().fillX().below(above).height(200);

    pager.attach(contentTable, noRecordView);
    // Has to choose between the two cards by the same test as cellFor, or a row would get the
    // height of the other kind.
    contentTable->heightForRow = [this](IndexPath path) {
        const InvestRecordListModel record = pager.row(path.row);
        return record.isPreSale() ? InvestRecordListYuShouCell::heightFor(record)
                                  : InvestRecordListNormalCell::heightFor(record);
    };
    contentTable->cellForRow = [this](IndexPath path) { return cellFor(path); };
    pager.onSelect([this](const InvestRecordListModel& record) {
        if (investListDelegate)
            investListDelegate->investRecordListViewCellDidSelectWithIndexPath(record);
    });
}

// Picks the card's type by isPreSale. The casts name which of this view's two delegate bases the
// card reports to. A pre-sale card starts a time line at row 0 or after an ordinary card: with
// ordinary, pre-sale, pre-sale, row 1 starts the line and row 2 continues it. The test for row 0
// comes first, so row -1 is not asked for.
TableCell* InvestRecordListView::cellFor(IndexPath path)
{
    const InvestRecordListModel record = pager.row(path.row);
    if (!record.isPreSale()) {
        auto* cell = contentTable->dequeue<InvestRecordListNormalCell>();
        cell->investDelegate = static_cast<InvestRecordListNormalCellDelegate*>(this);
        cell->investNormalCellReloadWithModle(record);
        return cell;
    }
    auto* cell = contentTable->dequeue<InvestRecordListYuShouCell>();
    cell->investDelegate = static_cast<InvestRecordListYuShouCellDelegate*>(this);
    // Pre-sale cards that follow each other share one time line.
    cell->investYuShouCellReloadWithModle(record, path.row == 0 || !pager.row(path.row - 1).isPreSale());
    return cell;
}

void InvestRecordListView::reloadInvestList(const Answer& answer, const InvestRecordModel& model)
{
    m_principal->setText(model.my_invest_info.money_invest.orElse("0.00"));
    m_earnings->setText(model.my_invest_info.will_profit_view.orElse("0.00"));
    // Without a total in the answer the label keeps its former text.
    if (model.page.total.isPresent())
        productNumLabel->setText(StyledText("投资笔数(").append(model.page.total, Colors::orange).append(")"));

    // Another tab or order is read from its beginning.
    if (answer.page() == 1 && contentTable->contentOffset().y() > 0)
        contentTable->setContentOffset({});
    // Comes after the scroll reset, which is for page 1 alone; a later page leaves the reader's
    // place as it is.
    pager.accept(answer, model.list);
}

// Looks up the record at the time of the tap. A tap on row 4 when the pager holds only 3 rows is
// dropped, as is one without a delegate.
void InvestRecordListView::report(void (InvestRecordListViewDelegate::*operation)(const InvestRecordListModel&),
                                  IndexPath path)
{
    // Between a pull-down and its answer a card may outlive its row.
    if (investListDelegate && path.row < pager.size())
        (investListDelegate.get()->*operation)(pager.row(path.row));
}

void InvestRecordListView::investRecordListNormalCellCheckContractWithIndexPath(IndexPath path)
{
    report(&InvestRecordListViewDelegate::investRecordListViewCheckContractWithIndexPath, path);
}

void InvestRecordListView::investRecordListNormalCellRepayListWithIndexPath(IndexPath path)
{
    report(&InvestRecordListViewDelegate::investRecordListViewRepayListWithIndexPath, path);
}

void InvestRecordListView::investRecordListYuShouCellBianXianWithIndexPath(IndexPath path)
{
    report(&InvestRecordListViewDelegate::investRecordListViewBianXianWithIndexPath, path);
}

void InvestRecordListView::investRecordListYuShouCellLookOrderContractWithIndexPath(IndexPath path)
{
    // Shares the ordinary card's operation; the owner tells the two kinds apart by the record.
    report(&InvestRecordListViewDelegate::investRecordListViewCheckContractWithIndexPath, path);
}

void InvestRecordListView::investRecordListYuShouCellRepayListWithIndexPath(IndexPath path)
{
    report(&InvestRecordListViewDelegate::investRecordListViewRepayListWithIndexPath, path);
}
