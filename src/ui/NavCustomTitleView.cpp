/*
 * Stacks two centred labels in a box of 180 by 44, each shrinking its text to fit.
 */
#include "ui/NavCustomTitleView.h"

#include "platform/NavigationBar.h"

NavCustomTitleView::NavCustomTitleView(const QString& upper, const QString& lower)
    : topLabel(add<Label>(upper, 18, NavigationBar::titleColor, Qt::AlignHCenter))
    , bottomLabel(add<Label>(lower, 14, NavigationBar::titleColor, Qt::AlignHCenter))
{
    pin().size(180, 44);
    topLabel->setShrinksToFit(true);
    // The upper line takes 1 to 23 and the lower 23 to 43, which leaves 1 free at top and bottom.
    topLabel->pin().fillX().top(1).height(22);
    bottomLabel->setShrinksToFit(true);
    bottomLabel->pin().fillX().top(23).height(20);
}

void NavCustomTitleView::loadUpTitleName(const QString& upper, const QString& lower)
{
    topLabel->setText(upper);
    bottomLabel->setText(lower);
}
