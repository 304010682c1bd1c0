/*
 * Shows one period of a repayment plan: the date and the period's name above, four amounts in
 * columns below. The labels are made once, and each assignment replaces their texts and shows or
 * hides the paid mark.
 */
#include "records/repayment/RefundListCell.h"

#include "Tools/Colors.h"

namespace {

constexpr int columnCount = 4;
constexpr qreal margin = 10;
constexpr qreal lineHeight = 22.5;

// Interest of the raising period gets a fixed name, and "展期" is only put in brackets. Anything
// else is taken as a number: "3" becomes "(第3期)".
QString periodName(const QString& period)
{
    if (period == "募集期利息")
        return "(募集期)";
    return QString(period == "展期" ? "(%1)" : "(第%1期)").arg(period);
}

} // namespace

RefundListCell::RefundListCell()
    : timeLab(add<Label>("", 12, Colors::grey99))
    , statusLab(add<Label>("(已还款)", 12, Colors::grey99))
{
    highlightsWhenPressed = false;
    timeLab->pin().left(margin).top(5).height(lineHeight);
    statusLab->pin().after(timeLab, 5).matchY(timeLab);
    for (int column = 0; column < columnCount; ++column)
        m_amounts << addColumn(this, column, systemFont(12), Colors::grey66, 5 + lineHeight, lineHeight);
    add(Colors::line)->pin().fillX().bottom().height(1);
}

Label* RefundListCell::addColumn(View* parent, int column, const QFont& font, const QColor& color, qreal top,
                                 qreal height)
{
    const qreal width = scaled(70);
    // Spreads the columns so that the first and the last keep the margin. With a screen of 375 and
    // a width of 70 the step is (375 - 20 - 70) / 3 = 95: the columns start at 10, 105, 200 and
    // 295, and the last ends at 365.
    const qreal step = (screenWidth() - 2 * margin - width) / (columnCount - 1);
    auto* label = parent->add<Label>("", font, color);
    label->setShrinksToFit(true);
    label->setFrame(margin + column * step, top, width, height);
    return label;
}

void RefundListCell::refundListCellAssignValueWithModel(const RefundListModel& period)
{
    timeLab->setText(StyledText(period.repay_date, Colors::orange).append(periodName(period.repay_periods)));
    statusLab->setVisible(period.isPaid());
    // The order here is the order of the columns. The list needs columnCount entries, because the
    // loop below indexes it up to that number.
    const QStringList amounts{period.pri_interest, period.principal, period.yield, period.rest_principal};
    for (int column = 0; column < columnCount; ++column)
        m_amounts[column]->setText(amounts[column]);
}
