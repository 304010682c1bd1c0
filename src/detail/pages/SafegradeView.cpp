/*
 * Answers the list's questions about its rows from the items handed in with each call, so this
 * view keeps no data of its own. A section's value is an array of texts, and the row number is the
 * index into it.
 */
#include "detail/pages/SafegradeView.h"

#include "Tools/Colors.h"
#include "detail/pages/DetailSingleRowCell.h"

SafegradeView::SafegradeView()
    : View(Colors::background)
    , m_sections(add<SecondUnfoldShowView>(this))
{
    m_sections->pin().fill();
}

qsizetype SafegradeView::secondUnfoldViewNumberOfRows(TableView*, int section, const UnfoldItems& items)
{
    return items[section].value.toArray().size();
}

qreal SafegradeView::secondUnfoldViewHeightForRow(TableView*, IndexPath path, const UnfoldItems& items)
{
    return DetailSingleRowCell::heightForText(items[path.section].value[path.row].toString());
}

TableCell* SafegradeView::secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items)
{
    const QJsonArray texts = items[path.section].value.toArray();
    auto* cell = table->dequeue<DetailSingleRowCell>();
    // The second argument marks the last text of its section: with three texts it is true for row
    // 2 alone.
    cell->showText(texts[path.row].toString(), path.row == texts.size() - 1);
    return cell;
}
