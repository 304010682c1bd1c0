/*
 * Builds the money header from a background, waves and two parts holding the figures, sized by the
 * screen it runs on. The controller drives it: stretch follows the scrolling, and the assign
 * methods set the figures before and after the summary arrives.
 */
#include "account/tab/WealthHomeLoginedView.h"

#include "platform/Views.h"

namespace {

struct Look {
    qreal height;
    const char* background;
    const char* waves;
    qreal wavesHeight;
};

// Only these two exact pixel sizes have their own look; all other screens share the last one.
Look lookOnThisScreen()
{
    const QSize pixels = env().device.pixelSize();
    if (pixels == QSize(750, 1334))
        return {298, "zup_zh_bg_6@2x", "zup_zh_bg_6_up@2x", 23};
    if (pixels == QSize(1242, 2208))
        return {988 / 3.0, "zup_zh_bg_6p@3x", "zup_zh_bg_6p_up@3x", 38};
    return {255, "zup_zh_bg", "zup_zh_bg_6_up", 20};
}

} // namespace

WealthHomeLoginedView::WealthHomeLoginedView()
{
    const Look look = lookOnThisScreen();
    add<ImageView>(look.background, ContentMode::AspectFill)->pin().fill();
    add<ImageView>(look.waves)->pin().fillX().bottom().height(look.wavesHeight);
    firstPartView = add<WealthHomeFirstPartView>();
    firstPartView->pin().fillX().height(WealthHomeFirstPartView::partHeight);
    secondPartView = add<WealthHomeSecondPartView>();
    // The second part takes what the first leaves, for example 255 - 118 = 137.
    secondPartView->pin().fillX().below(firstPartView).height(look.height - WealthHomeFirstPartView::partHeight);
    stretch(0);
}

qreal WealthHomeLoginedView::restingHeight()
{
    return lookOnThisScreen().height;
}

// With a pull of 30 the frame starts at -30 and is 30 taller, so its bottom stays put. The first
// part moves down by 15, and the second, pinned below it, follows.
void WealthHomeLoginedView::stretch(qreal pull)
{
    setFrame(0, -pull, screenWidth(), restingHeight() + pull);
    firstPartView->pin().top(pull / 2);
}

void WealthHomeLoginedView::wealthHomeLoginedViewAssignValueWithInitialValue(const QString& text)
{
    for (FigureLabel* figure : findAll<FigureLabel>())
        figure->setText(text);
}

void WealthHomeLoginedView::wealthHomeLoginedViewAssignValueWithModel(const WealthHomeModel& model)
{
    firstPartView->wealthHomeFirstPartViewAssignValueWithModel(model);
    secondPartView->wealthHomeSecondPartViewAssignValueWithModel(model);
}

void WealthHomeLoginedView::wealthHomeLoginedViewAssignValueWithTotalRealValue(Decimal value)
{
    for (FigureLabel* figure : findAll<FigureLabel>())
        figure->setRealValue(value);
}

void WealthHomeLoginedView::wealthHomeLoginedViewNumberLabelAnimationShow()
{
    for (FigureLabel* figure : findAll<FigureLabel>())
        figure->showAnimation();
}
