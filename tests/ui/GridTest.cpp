/*
 * Lays out numbered cells in a grid and checks their frames, tags and contents after a reload with
 * other dimensions.
 */
#include "support/AppTest.h"

#include "ui/SudokuGirdView.h"

using Grid = AppTest;

TEST_F(Grid, CellsFillTheViewInReadingOrderAndAReloadReplacesThem)
{
    struct Numbering : SudokuGirdViewDelegate {
        void sudokuGirdView(View* cell, int index) override { cell->add<Label>(QString::number(index))->pin().fill(); }
    } numbering;
    auto* grid = stage()->add<SudokuGirdView>();
    grid->delegate = &numbering;
    grid->reloadGirdView({.girdLeft = 20, .girdRight = 20, .girdX = 20, .girdY = 10, .row = 3, .colum = 2}, 5);
    grid->setFrame(0, 0, 300, 320);
    // Tags start at 150, so this is index 1. Width is (300 - 3 * 20) / 2 = 120, height (320 - 2 *
    // 10) / 3 = 100, and x is 20 + 120 + 20 = 160.
    EXPECT_EQ(grid->viewWithTag(151)->frame(), QRectF(160, 0, 120, 100));
    EXPECT_EQ(grid->viewWithTag(154)->frame(), QRectF(20, 220, 120, 100));
    EXPECT_EQ(grid->viewWithTag(154)->find<Label>()->text(), "4");

    grid->reloadGirdView({.row = 1, .colum = 1}, 2);
    EXPECT_EQ(grid->viewWithTag(150)->frame(), grid->bounds());
    // The second cell has no place in a one-by-one grid: it exists but stays hidden.
    EXPECT_TRUE(grid->viewWithTag(151)->isHidden());
    EXPECT_EQ(grid->viewWithTag(152), nullptr);

    grid->reloadGirdView({.row = 1, .colum = 0}, 1); // no columns to divide by
    EXPECT_TRUE(grid->viewWithTag(150)->isHidden());
}
