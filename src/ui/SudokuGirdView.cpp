/*
 * Creates a given number of cells and spreads them evenly over the view, from left to right and
 * top to bottom.
 */
#include "ui/SudokuGirdView.h"

SudokuGirdView::SudokuGirdView(const SudokuGirdLayoutManager& manager, qsizetype count)
{
    reloadGirdView(manager, count);
}

void SudokuGirdView::reloadGirdView(const SudokuGirdLayoutManager& manager, qsizetype count)
{
    for (View* cell : std::exchange(m_cells, {}))
        cell->remove();
    m_manager = manager;
    for (int index = 0; index < count; ++index) {
        View* cell = add();
        cell->tag = firstTag + index;
        // With 2 rows of 3, cells from index 6 on exist but stay hidden.
        cell->setVisible(index < manager.row * manager.colum);
        m_cells << cell;
    }
    // Comes before the delegate is called, so that it receives cells that already have their
    // frames.
    layoutSubviews();
    for (int index = 0; delegate && index < m_cells.size(); ++index)
        delegate->sudokuGirdView(m_cells[index], index);
}

void SudokuGirdView::layoutSubviews()
{
    const auto& grid = m_manager;
    // Also keeps the divisions below from dividing by zero.
    if (grid.row < 1 || grid.colum < 1)
        return;
    // From one cell to the next, gap included.
    const qreal stepX = (frame().width() - grid.girdLeft - grid.girdRight + grid.girdX) / qreal(grid.colum);
    // The last row has no gap after it, so one is added before dividing: a height of 320 without
    // margins, 3 rows and gaps of 10 give steps of 110 and cells of 100.
    const qreal stepY = (frame().height() - grid.girdTop - grid.girdBottom + grid.girdY) / qreal(grid.row);
    // Margins and gaps larger than the view give empty cells instead of negative sizes.
    const QSizeF size = QSizeF(stepX - grid.girdX, stepY - grid.girdY).expandedTo({0, 0});
    for (qsizetype index = 0; index < m_cells.size(); ++index) {
        const QPointF corner(grid.girdLeft + stepX * qreal(index % grid.colum),
                             grid.girdTop + stepY * qreal(index / grid.colum));
        m_cells[index]->setFrame({corner, size});
    }
}
