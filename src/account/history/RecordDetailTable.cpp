/*
 * Shows a fixed set of lines in a table exactly as high as its rows, which is why it need not
 * scroll. The row callback keeps its own copy of the lines, so the caller's list may go once the
 * constructor returns.
 */
#include "account/history/RecordDetailTable.h"

#include "account/history/RechargeDetailTableViewCell.h"

RecordDetailTable::RecordDetailTable(const QList<Line>& lines)
{
    isScrollEnabled = false;
    rowHeight = RecardTableViewCell::rowHeight;
    numberOfRows = [count = lines.size()](int) { return count; };
    cellForRow = [this, lines](IndexPath path) {
        const Line& line = lines[path.row];
        auto* cell = dequeue<RechargeDetailTableViewCell>();
        cell->rechargeDetailCellAssignWithTitle(line.title, line.content, line.color);
        // Set for each row, because a cell used again may carry another line's size.
        cell->content->setFont(systemFont(line.fontSize));
        return cell;
    };
    pin().fillX().top().height(lines.size() * rowHeight);
    reloadData();
}
