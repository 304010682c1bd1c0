#pragma once

#include "platform/View.h"

/// The margins of a grid, the gaps between its cells, and its rows and columns.
struct SudokuGirdLayoutManager {
    qreal girdTop = 0, girdBottom = 0, girdLeft = 0, girdRight = 0;
    qreal girdX = 0, girdY = 0;
    qsizetype row = 0, colum = 0;
};

class SudokuGirdViewDelegate : public Listener {
public:
    /// Fills one empty cell.
    virtual void sudokuGirdView(View* cell, int index) = 0;
};

/// Equal cells in reading order, which fill the view whatever its size. Cells beyond the last row are hidden.
class SudokuGirdView : public View {
public:
    /// A cell's tag is this plus its index.
    static constexpr int firstTag = 150;

    explicit SudokuGirdView(const SudokuGirdLayoutManager& manager = {}, qsizetype count = 0);

    void reloadGirdView(const SudokuGirdLayoutManager& manager, qsizetype count);
    const SudokuGirdLayoutManager& manager() const { return m_manager; }

    Guarded<SudokuGirdViewDelegate> delegate;

protected:
    void layoutSubviews() override;

private:
    SudokuGirdLayoutManager m_manager;
    QList<View*> m_cells;
};
