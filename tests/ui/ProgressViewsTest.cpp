/*
 * Checks rings, bars and a counting label by what they paint or show once their animations have
 * run, and at a few moments on the way. Rings are judged by the colour of single pixels or the
 * place of a dot, bars by the width of their filling, the label by its text. Values outside the
 * range go through the half ring and the bars to show that they are limited.
 */
#include "support/AppTest.h"
#include "ui/CircleProgressView.h"
#include "ui/CustomProgress.h"
#include "ui/CustomerProgressBar.h"
#include "ui/XAnimationNumberLabel.h"
#include "ui/ZUPHalfProgressCircleView.h"

using ProgressViews = AppTest;

namespace {

// Paints a single pixel of the view; the point is in the view's own coordinates.
QColor colorAt(View* view, QPoint point)
{
    return view->grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
}

} // namespace

TEST_F(ProgressViews, RingsFillClockwiseFromTheirOwnStart)
{
    View* page = stage();
    // These lie about 32 points from the centre (50, 50) each way, so about 45 out along the
    // diagonal: the middle of a ring 10 wide that reaches to 50.
    const QPoint lowerLeft(18, 81), upperLeft(18, 18), upperRight(81, 18), lowerRight(81, 81);
    auto* flat = page->add<CircleProgressView>(10, Qt::red, Qt::blue);
    flat->setFrame(30, 30, 100, 100);
    // A quarter fills the upper right alone, so this ring starts at the top.
    flat->setProgress(Decimal(1) / 4);
    flat->beginAnimation();
    EXPECT_EQ(colorAt(flat, upperRight), QColor(Qt::blue));
    settle();
    EXPECT_EQ(colorAt(flat, upperRight), QColor(Qt::red));
    EXPECT_EQ(colorAt(flat, upperLeft), QColor(Qt::blue));
    EXPECT_EQ(colorAt(flat, lowerRight), QColor(Qt::blue));

    auto* graded = page->add<ZUPProgressCircleView>();
    graded->setFrame(30, 200, 100, 100);
    graded->setLineWidth(10);
    graded->setLineTintColor(Qt::blue);
    // Three quarters leave the lower right bare, so clockwise filling starts at the bottom here.
    graded->setProgress(Decimal(3) / 4, true);
    settle();
    for (const QPoint filled : {lowerLeft, upperLeft, upperRight})
        EXPECT_NE(colorAt(graded, filled), QColor(Qt::blue));
    EXPECT_EQ(colorAt(graded, lowerRight), QColor(Qt::blue));
}

TEST_F(ProgressViews, TheHalfRingTellsTheExactPercentageAndKeepsItsDotInView)
{
    auto* ring = stage()->add<ZUPHalfProgressCircleView>(QRectF(45, 22, 230, 140));
    // Fractions are cut, not rounded, which is why exact decimals matter: in binary floating point
    // 0.29 * 100 falls just below 29 and would show 28%. Single digits get a leading space, and
    // values outside 0 to 100 are limited.
    const std::pair<const char*, const char*> cases[] = {{"29", "29%"}, {"99.99", "99%"}, {"5", " 5%"},
                                                         {"-3", " 0%"}, {"50", "50%"},    {"150", "100%"}};
    for (const auto& [percent, shown] : cases) {
        ring->setProgress(Text(percent).decimal() / 100, true);
        settle();
        EXPECT_EQ(ring->circleView->percentLabel()->text(), shown);
        EXPECT_TRUE(ring->bounds().contains(ring->circleView->frame())) << percent;
    }
    const auto dot = [&] { return ring->frame().topLeft() + ring->circleView->frame().center(); };
    // The last case was limited to 100%, so the dot rests at the right end.
    EXPECT_EQ(dot(), QPointF(274, 137));

    ring->setProgress(Decimal(8) / 10, true);
    clock->advance(490ms);
    // The new run begins at the left end, not at the earlier 100%. Another 1020 ms bring the dot
    // close to the top, on its way to 80%.
    EXPECT_EQ(dot(), QPointF(46, 137));
    clock->advance(1020ms);
    EXPECT_LT((dot() - QPointF(160, 23)).manhattanLength(), 3);
}

TEST_F(ProgressViews, BarsFollowTheirWidthAndStayInsideIt)
{
    auto* bar = stage()->add<CustomProgress>();
    auto* gliding = bar->superview()->add<CustomerProgressBar>();
    bar->setTureProgressValue(Text("50.00"));
    gliding->setProgressValue(0.25);
    settle();
    // The values were set before the bars had a size. The first takes percent, 50 of 200 points
    // being 100; the second takes a fraction, 0.25 giving 50.
    bar->setFrame(0, 0, 200, 2);
    gliding->setFrame(0, 10, 200, 2);
    EXPECT_EQ(bar->tureValueLbl->frame(), QRectF(0, 0, 100, 2));
    EXPECT_EQ(gliding->fillingView->frame(), QRectF(0, 0, 50, 2));

    for (const auto& [percent, width] : {std::pair(150, 200), std::pair(-10, 0)}) {
        bar->setTureProgressValue(Decimal(percent));
        gliding->setProgressValue(percent / 100.0);
        settle();
        EXPECT_EQ(bar->tureValueLbl->frame().width(), width);
        EXPECT_EQ(gliding->fillingView->frame().width(), width);
    }
}

TEST_F(ProgressViews, ACountEndsOnTheTextSetLast)
{
    auto* label = stage()->add<XAnimationNumberLabel>("暂无数据", 20);
    label->showAnimation();
    advance(70ms);
    // Text that is no number is left as it is.
    EXPECT_EQ(label->text(), "暂无数据");

    label->setText("123,456,789.10");
    label->showAnimation();
    advance(70ms);
    EXPECT_EQ(label->text(), "0.00");
    // A call during the run does not set it back: the next tick shows a tenth of the total instead
    // of 0.00. Nine more ticks reach the end, where the commas return.
    label->showAnimation();
    advance(70ms);
    EXPECT_EQ(label->text(), "12345678.91");
    advance(9 * 70ms);
    EXPECT_EQ(label->text(), "123,456,789.10");

    label->setText("-8.00");
    label->showAnimation();
    advance(1s);
    EXPECT_EQ(label->text(), "-8.00");
    label->showReverseAnimation();
    advance(1s);
    EXPECT_EQ(label->text(), "0.00");

    label->showAnimation();
    advance(140ms);
    // Text set in mid-count stops the count, and no later tick may overwrite it.
    label->setText("****");
    advance(1s);
    EXPECT_EQ(label->text(), "****");

    // The zero set first must not win over the later text, which already stands at the first tick.
    label->setRealValue(0);
    label->setText("5.00");
    label->showAnimation();
    advance(70ms);
    EXPECT_EQ(label->text(), "5.00");
}
