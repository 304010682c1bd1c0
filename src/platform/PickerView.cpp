/*
 * Turns a scroll view into a wheel whose selection is derived from the scroll offset, not stored.
 * One row height of offset is one row, so rowAt() serves selection, snapping and colouring alike.
 * Taps and arrow keys scroll with animation, and `onSelect` follows when scrolling ends.
 */
#include "platform/PickerView.h"

#include "platform/Label.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr qreal rowHeight = 40;

} // namespace

PickerView::PickerView()
{
    showsScrollIndicator = false;
    onEndScrolling = [this] {
        if (!m_rows.isEmpty())
            notify(onSelect, selectedRow());
    };
}

void PickerView::setTitles(const QStringList& titles)
{
    for (Label* row : std::exchange(m_rows, {}))
        row->remove();
    for (int index = 0; index < titles.size(); ++index) {
        auto* row = add<Label>(titles[index], 19, Qt::black, Qt::AlignHCenter);
        row->setShrinksToFit(true);
        row->pin().fillX(10).height(rowHeight).centerY(index * rowHeight);
        row->onTap = [this, index] { turnTo(index); };
        m_rows << row;
    }
    layoutSubviews();
    selectRow(0);
    // Colours the new rows even if the offset did not move.
    didScroll();
}

// At offset 0 the first row is in the middle.
void PickerView::layoutSubviews()
{
    // Leaves a scroll range of one row height per row after the first: five rows in a height of
    // 216 give 376, a range of 160.
    setContentSize({0, frame().height() + std::max<qsizetype>(m_rows.size() - 1, 0) * rowHeight});
}

int PickerView::rowAt(QPointF offset) const
{
    // The upper bound is applied last, so an empty wheel yields -1. An offset of 70 rounds to row
    // 2.
    return std::min(std::max(qRound(offset.y() / rowHeight), 0), int(m_rows.size()) - 1);
}

int PickerView::selectedRow() const
{
    return rowAt(contentOffset());
}

void PickerView::selectRow(int row)
{
    setContentOffset(restingOffset({0, row * rowHeight}));
}

void PickerView::turnTo(int row)
{
    // restingOffset() clamps the row, so stepping past either end stays on the end row.
    setContentOffset(restingOffset({0, row * rowHeight}), true);
}

QPointF PickerView::restingOffset(QPointF natural) const
{
    return {0, std::max(rowAt(natural), 0) * rowHeight};
}

bool PickerView::keyPressed(const QKeyEvent& event)
{
    const int step = event.key() == Qt::Key_Down ? 1 : event.key() == Qt::Key_Up ? -1 : 0;
    if (step != 0)
        turnTo(selectedRow() + step);
    return step != 0;
}

void PickerView::didScroll()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        const int distance = std::abs(index - selectedRow());
        m_rows[index]->setTextColor(distance == 0 ? selectedColor : QColor(0, 0, 0, distance == 1 ? 110 : 60));
    }
}

void PickerView::draw(QPainter& painter)
{
    for (const qreal y : {(height() - rowHeight) / 2, (height() + rowHeight) / 2})
        painter.fillRect(QRectF(0, y, width(), 0.5), QColor("#BDBDBD"));
}
