/*
 * Draws records as a grid of labels under a row of headings. The data is held by column:
 * setTitleArray fixes the widths, setDataArray replaces the texts, and cellFor builds a row by
 * taking one entry from each column. A pull-up asks the delegate for the next page, and dragging
 * moves the tip area or waiting image aside.
 */
#include "records/investments/InvestRecordTableView.h"

#include "Tools/Colors.h"

namespace {

constexpr qreal headingHeight = 29;
const QColor dimGrey = Colors::grey(163);

qreal widthOf(const InvestRecordTableView::Column& column)
{
    // Headings and cells both take their widths from here, which keeps the columns aligned.
    return std::floor(scaled(column.width));
}

} // namespace

InvestRecordTableView::InvestRecordTableView()
    : View(Qt::white)
    , m_topBand(add())
    , m_titleRow(add(Colors::grey(220)))
{
    m_topBand->pin().fillX().top().height(headingHeight);
    m_titleRow->pin().fillX(10).top().height(headingHeight);

    contentTableView = add<SwipeLoadListView>();
    contentTableView->pin().fillX().below(m_titleRow).bottom(75);
    contentTableView->pullingDelegate = this;
    contentTableView->NOShowMessage = true;
    contentTableView->setFooterOnly(true);
    // The first column alone sets the number of rows; without data there are none.
    contentTableView->numberOfRows = [this](int) { return dataArray.value(0).size(); };
    contentTableView->cellForRow = [this](IndexPath path) { return cellFor(path.row); };
    contentTableView->onBeginDragging = [this] {
        if (delegate)
            delegate->scrollViewBeginDrag(contentTableView);
        clearTheWay(true);
    };
    contentTableView->onEndDragging = [this] { clearTheWay(false); };
}

void InvestRecordTableView::setTitleArray(const QList<Column>& columns)
{
    titleArray = columns;
    // Clears the old headings, so that a second call does not stack new ones on them.
    m_titleRow->removeSubviews();
    qreal x = 10;
    for (const Column& column : columns) {
        const qreal width = widthOf(column);
        auto* label = m_titleRow->add<Label>(column.heading, boldFont(14));
        label->setNumberOfLines(2);
        label->setFrame(x, 0, width, headingHeight);
        x += width;
    }
    contentTableView->reloadData();
}

void InvestRecordTableView::setDataArray(const QList<QStringList>& columns)
{
    // The old grid is dropped, so the owner has to pass the earlier pages' rows along with the new
    // ones.
    dataArray = columns;
    contentTableView->reloadData();
    contentTableView->tableViewDidFinishedLoading();
}

TableCell* InvestRecordTableView::cellFor(int row)
{
    auto* cell = contentTableView->dequeue();
    cell->highlightsWhenPressed = false;
    cell->setBackgroundColor(ifShowBackgroundView ? dimGrey : QColor(Qt::white));
    // A reused cell still holds its last row's labels and line; they are made anew below.
    for (View* content : cell->subviews()) {
        if (dynamic_cast<Label*>(content) || dynamic_cast<ImageView*>(content))
            content->remove();
    }

    // The heading row is inset by 10 and starts its labels at 10, so 20 here lines up with them.
    qreal x = 20;
    for (qsizetype column = 0; column < titleArray.size(); ++column) {
        // A missing column or a short one gives an empty text.
        auto* label = cell->add<Label>(dataArray.value(column).value(row), column < 3 ? 13 : 17);
        label->setNumberOfLines(0);
        label->pin().left(x).width(widthOf(titleArray[column])).fillY();
        x += widthOf(titleArray[column]);
    }
    if (!ifShowBackgroundView)
        cell->add<ImageView>("menuViewLine")->pin().fillX().bottom().height(1);
    return cell;
}

void InvestRecordTableView::setIfShowBackgroundView(bool dimmed)
{
    ifShowBackgroundView = dimmed;
    m_titleRow->setBackgroundColor(dimGrey);
    m_titleRow->setAlpha(dimmed ? 0 : 1);
    m_topBand->setBackgroundColor(dimmed ? dimGrey : QColor(Qt::white));
    m_topBand->setAlpha(dimmed ? 0.3 : 1);
    contentTableView->setAlpha(dimmed ? 0.3 : 1);
    // Rows choose their background and line by the flag, so they have to be built again.
    contentTableView->reloadData();
}

void InvestRecordTableView::setIfShowBtn(bool showsTipArea)
{
    if (!showsTipArea) {
        waitingReturntipView = add<ImageView>();
        waitingReturntipView->pin().left(200).bottom(105).size(95, 95);
        return;
    }
    auto* room = new View;
    // Lets the last rows scroll clear of the tip area, which reaches 80 up from the bottom.
    room->setFrame(0, 0, screenWidth(), 100);
    contentTableView->setTableFooterView(room);
    tipView = add(QColor(Qt::white));
    tipView->pin().fillX().bottom(20).height(60);
}

void InvestRecordTableView::clearTheWay(bool isDragging)
{
    // In a view 500 high the tip's top is at 420, so it slides down by 80, just out of sight.
    if (tipView)
        tipView->animateTranslation({0, isDragging ? frame().height() - tipView->frame().top() : 0}, 200ms);
    if (waitingReturntipView)
        waitingReturntipView->animateAlpha(isDragging ? 0 : 1, 200ms);
}

void InvestRecordTableView::pullingTableViewDidStartRefreshing(SwipeLoadListView* table)
{
    // A pull-down loads nothing here, so it is ended at once.
    table->tableViewDidFinishedLoading();
}

void InvestRecordTableView::pullingTableViewDidStartLoading(SwipeLoadListView* table)
{
    // page starts at 1, so the first pull-up asks for page 2.
    ++page;
    if (delegate)
        delegate->requestInvestRecodHistory(page);
    else
        table->tableViewDidFinishedLoading();
}
