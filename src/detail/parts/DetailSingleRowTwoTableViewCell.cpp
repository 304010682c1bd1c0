#include "detail/parts/DetailSingleRowTwoTableViewCell.h"

#include "Tools/Colors.h"

DetailSingleRowTwoTableViewCell::DetailSingleRowTwoTableViewCell()
    : titleLabel(add<Label>("", 13, Colors::greyAA))
    , valueLabel(add<Label>("", 13, Colors::grey66, Qt::AlignRight))
{
    highlightsWhenPressed = false;
    setBackgroundColor(Qt::transparent);
    addLine(Colors::grey(0xE7))->pin().fillX(20);
    titleLabel->setFrame(20, 20, 100, 25);
    valueLabel->setNumberOfLines(0);
    valueLabel->pin().fillX(20).top(45).height(100);
}
