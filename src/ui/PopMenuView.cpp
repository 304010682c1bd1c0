/*
 * Builds a stack of cells and a single tick that moves to the chosen row. A tap first stores the
 * row and moves the tick, then tells the owner, who can therefore already read the new
 * `choosedRow`.
 */
#include "ui/PopMenuView.h"

#include "platform/Views.h"

PopMenuView::PopMenuView(const QList<Row>& rows, int chooseRow, Selection selectionBlock)
{
    setFrame(0, 0, screenWidth(), rows.size() * rowHeight);
    for (int row = 0; row < rows.size(); ++row) {
        auto* cell = add<TableCell>();
        cell->pin().fillX().top(row * rowHeight).height(rowHeight);
        if (!rows[row].image.isNull())
            cell->imageView()->setImage(rows[row].image);
        cell->textLabel()->setText(rows[row].title);
        cell->textLabel()->setFont(systemFont(scaled(13)));
        cell->textLabel()->setTextColor(Qt::black);
        cell->add<ImageView>("menuViewLine")->pin().fillX().bottom().height(1);
        cell->onTap = [=, this] {
            choose(row);
            notify(selectionBlock, row);
        };
    }
    // Added after the cells so that it lies in front of them, and before `choose`, which places
    // it.
    m_tick = add<ImageView>("selected");
    choose(chooseRow);
}

QList<PopMenuView::Row> PopMenuView::rowsOf(const QStringList& titles)
{
    QList<Row> rows;
    for (const QString& title : titles)
        rows << Row{title};
    return rows;
}

void PopMenuView::choose(int row)
{
    m_choosedRow = row;
    // The half puts the tick at the middle of its cell: row 2 spans 80 to 120, and 2.5 * 40 = 100.
    m_tick->pin().right(15).centerY(topEdge() + (row + 0.5) * rowHeight);
}
