/*
 * Shows a repayment plan as a head with the terms and totals above a table of periods. showPlan
 * fills the head, stores the periods and reloads the table, whose callbacks read the stored list.
 * The head is either fixed above the table or scrolls as its header, depending on the screen's
 * height, and the table and the empty notice are placed to match. A downward swipe and a pull on
 * the table both reach the delegate through swipedDown.
 */
#include "detail/pages/RepaylistView.h"

#include "Tools/Colors.h"
#include "ui/NoDataAlertView.h"

namespace {

constexpr qreal margin = 15;
constexpr qreal headHeight = 230;
constexpr qreal pullToLeave = 60;

/// The four amount columns, which line up from the header down to the last period.
QList<Label*> addColumns(View* parent, qreal top, qreal height, const QFont& font = systemFont(12))
{
    // Only the left margin is taken off, as each column ends with its own gap of 4: at 375 wide, a
    // column is 90 and its label 86.
    const qreal width = (screenWidth() - margin) / 4;
    QList<Label*> columns;
    for (int column = 0; column < 4; ++column) {
        columns << parent->add<Label>("", font, Colors::grey66);
        columns.last()->setShrinksToFit(true);
        columns.last()->setFrame(margin + column * width, top, width - 4, height);
    }
    return columns;
}

void fill(const QList<Label*>& columns, const QStringList& texts)
{
    // Columns beyond the end of the texts are emptied, because value() returns an empty string
    // there.
    for (qsizetype column = 0; column < columns.size(); ++column)
        columns[column]->setText(texts.value(column));
}

class PeriodCell : public TableCell {
public:
    PeriodCell()
        : m_title(add<Label>("", boldFont(12), Colors::grey99))
        , m_paid(add<Label>("(已还款)", 12, Colors::grey66))
        , m_amounts(addColumns(this, 27.5, 22.5))
    {
        highlightsWhenPressed = false;
        m_paid->pin().right(margin).top(5).height(22.5);
        // The title ends before the paid label even when that is hidden, so its width is the same
        // in each row.
        m_title->pin().left(margin).before(m_paid, 4).matchY(m_paid);
        addLine(Colors::greyE8)->pin().bottom();
    }

    void showPeriod(const RepaylistDataModel& period, bool isFirst)
    {
        const QString kind =
            period.repay_periods == "募集期利息" ? " (募集期利息回款日)" : QString(" (%1)").arg(period.repay_periods);
        m_title->setText(StyledText(period.repay_date, Colors::orange).append(kind));
        m_paid->setVisible(period.isPaid());
        // When the first period has words in place of its amount, the three amounts become dashes
        // and only the remaining principal is shown. Later periods show whatever was sent.
        if (isFirst && period.isInWords())
            fill(m_amounts, {"-", "-", "-", period.rest_principal});
        else
            fill(m_amounts, {period.pri_interest, period.principal, period.yield, period.rest_principal});
    }

private:
    Label* m_title;
    Label* m_paid;
    QList<Label*> m_amounts;
};

} // namespace

RepaylistView::RepaylistView()
    : View(Qt::white)
    , m_table(add<TableView>())
{
    View* head = new View(Qt::white);
    head->setFrame(0, 0, screenWidth(), headHeight);
    View* introArea = head->add(Colors::greyF0);
    introArea->pin().fillX().top().height(80);
    m_intro = introArea->add<Label>("", 14, Colors::grey66);
    m_intro->setNumberOfLines(0);
    m_intro->pin().fillX(10).fillY(5);
    head->add<Label>("单位: 元", 14, Colors::grey99)->pin().right(10).top(80).height(43);
    fill(addColumns(head, 125, 43, boldFont(12)), {"应收本息", "应收本金", "应收利息", "剩余本金"});
    // These start just below the rule at 168 and end at 229, where the head's last rule lies. A
    // change of height here means moving that rule and headHeight too.
    m_totals = addColumns(head, 169, 60);
    for (const qreal top : {80, 124, 168, 229})
        head->addLine(Colors::greyE8)->pin().top(top);

    // On the shortest screen a fixed head would leave the periods no room, so there it scrolls with them.
    const bool headScrolls = screenHeight() < 568;
    // In either case the head gets a parent: the table as its header, or this view.
    headScrolls ? m_table->setTableHeaderView(head) : addSubview(head);
    m_table->pin().fillX().top(headScrolls ? 0 : headHeight).bottom();
    m_table->setBackgroundColor(Colors::greyF0);
    m_table->alwaysBounceVertical = true;
    m_table->rowHeight = 55;
    m_table->numberOfRows = [this](int) { return m_periods.size(); };
    m_table->cellForRow = [this](IndexPath path) {
        auto* cell = m_table->dequeue<PeriodCell>();
        cell->showPeriod(m_periods.value(path.row), path.row == 0);
        return cell;
    };
    // Runs on each scroll step, so a long pull can call the delegate several times.
    m_table->onScroll = [this] {
        if (m_table->contentOffset().y() < -pullToLeave)
            swipedDown();
    };
    m_table->reloadData();
    onSwipe(Direction::Down, [this] { swipedDown(); });

    m_noData = m_table->add<NoDataAlertView>();
    // The notice sits inside the table. When the head scrolls there too, the notice starts 230
    // down so as not to cover it.
    m_noData->pin().fillX().top(headScrolls ? headHeight : 0).bottom();
    m_noData->hide();
    // Below the head there is room for the picture only on the taller screens.
    const bool showsPicture = screenHeight() > 568;
    m_noData->imageView->setVisible(showsPicture);
    m_noData->titleLabel->pin().centerY(showsPicture ? 45 : 0);
}

void RepaylistView::showPlan(const RepaylistModel& plan)
{
    greatViewtopViewdata(plan);
    // Replaced before the reload, since the row count and the cells are read from this list.
    m_periods = plan.periods();
    m_table->reloadData();
    // Depends on whether the plan has a list at all, not on its length: a list without periods
    // leaves the table empty and the notice hidden.
    m_noData->setVisible(!plan.list);
}

void RepaylistView::greatViewtopViewdata(const RepaylistModel& plan)
{
    m_intro->setText(StyledText("以下数据根据“")
                         .append(QString("投资金额%1，期限%2”").arg(plan.money, plan.time_limit), Colors::orange)
                         .append("计算，您的收益请在账户-我的投资中查看"));
    fill(m_totals, {plan.sum_pri_interest, plan.sum_principal, plan.sum_yield, plan.sum_rest_principal});
}

void RepaylistView::swipedDown()
{
    if (delegat)
        delegat->downSwipe2();
}
