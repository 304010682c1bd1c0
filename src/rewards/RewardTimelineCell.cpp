#include "rewards/RewardTimelineCell.h"

#include "Tools/Colors.h"

RewardTimelineCell::RewardTimelineCell(const QColor& background, const QColor& lineColor)
    : roundView(add(lineColor))
    , whiteView(add(Qt::white))
{
    setBackgroundColor(background);
    highlightsWhenPressed = false;
    roundView->pin().left(7.5).top(10).size(15, 15);
    roundView->setCornerRadius(7.5);
    add(lineColor)->pin().left(15).width(1).fillY();
    whiteView->pin().left(30).right(10);
    whiteView->setBorder(0.5, Colors::greyE8);
}
