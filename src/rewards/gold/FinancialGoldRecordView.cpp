#include "rewards/gold/FinancialGoldRecordView.h"

#include "Tools/BaseTools/Tools.h"
#include "platform/Views.h"
#include "rewards/gold/FinancialGoldView.h"
#include "rewards/gold/GoldColors.h"
#include "ui/NoDataAlertView.h"

namespace {

constexpr qreal rowHeight = 40;

/// A label across one of the three columns, aligned as that column is.
Label* addToColumn(View* row, int column, qreal firstColumnWidth, qreal fontSize, const QColor& color)
{
    const std::array edges{10.0, 10 + scaled(firstColumnWidth), 10 + scaled(firstColumnWidth + 75), screenWidth() - 10};
    const std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    auto* label = row->add<Label>("", fontSize, color, alignments[column]);
    label->pin().left(edges[column]).width(edges[column + 1] - edges[column]);
    label->setShrinksToFit(true);
    return label;
}

void underline(View* row)
{
    row->addLine(GoldColors::line)->pin().fillX(5).top(rowHeight - 0.5);
}

} // namespace

FinancialGoldRecordView::FinancialGoldRecordView(const Look& look, const QString& total)
    : contentTableView(add<SwipeLoadListView>())
    , nodataNoticeView(add<NoDataAlertView>())
{
    contentTableView->rowHeight = rowHeight;
    contentTableView->pin().fillX().below(addHeadings(look)).above(addTotalBar(look, total));
    nodataNoticeView->pin().fillX().matchY(contentTableView);
}

View* FinancialGoldRecordView::addHeadings(const Look& look)
{
    View* strip = add(Qt::white);
    strip->pin().top().fillX().height(rowHeight);
    for (int column = 0; column < 3; ++column) {
        Label* heading = addToColumn(strip, column, look.firstColumnWidth, 13, Colors::grey(128));
        heading->setText(look.headings[column]);
        heading->pin().fillY(5);
    }
    underline(strip);
    return strip;
}

View* FinancialGoldRecordView::addTotalBar(const Look& look, const QString& total)
{
    View* bar = add(QColor(222, 237, 242));
    bar->pin().bottom().fillX().height(60);
    auto* icon = bar->add<ImageView>(look.totalIcon);
    icon->pin().left(15).size(21, 21).centerY();
    auto* caption = bar->add<Label>(look.totalCaption, 14, GoldColors::text);
    caption->pin().after(icon, 5).matchY(icon);
    auto* myEarnsMoneyLab = bar->add<Label>(goldAmount(total), 20, look.totalColor, Qt::AlignRight);
    myEarnsMoneyLab->pin().after(caption, 2).right(28).fillY();
    myEarnsMoneyLab->setShrinksToFit(true);
    bar->add<Label>("元", 12, GoldColors::caption)->pin().after(myEarnsMoneyLab, 1).top(25).height(15);
    return bar;
}

FinancialGoldRecordCell::FinancialGoldRecordCell(qreal firstColumnWidth)
{
    highlightsWhenPressed = false;
    const auto addText = [&](int column, qreal top, const QColor& color) {
        Label* label = addToColumn(this, column, firstColumnWidth, scaled(11), color);
        // The larger type of a wide screen is higher than the 15 points between the lines.
        label->pin().top(top - 2).height(19);
        return label;
    };
    headContentLab = addText(0, 5, GoldColors::text);
    headtimeLab = addText(0, 20, GoldColors::caption);
    moneyLab = addText(1, 12.5, GoldColors::text);
    stateLab = addText(2, 5, GoldColors::text);
    dateLab = addText(2, 20, GoldColors::caption);
    underline(this);
}

void FinancialGoldRecordCell::showTexts(const std::array<QString, 5>& texts)
{
    auto text = texts.begin();
    for (Label* label : {headContentLab, headtimeLab, moneyLab, stateLab, dateLab})
        label->setText(Tools::checkNullValueForString(*text++));
}
