/*
 * Lays out one menu row: an icon, a title, a right-aligned text and an arrow inside a bordered
 * white box. The right text is pinned between the title and the arrow, so both of them must exist
 * before it.
 */
#include "account/history/FundRecordTableViewCell.h"

#include "Tools/Colors.h"

FundRecordTableViewCell::FundRecordTableViewCell()
{
    highlightsWhenPressed = false;
    setBackgroundColor({});
    View* box = add(Qt::white);
    box->setBorder(0.5, Colors::line);
    box->pin().fill(5);

    leftImg = box->add<ImageView>(Picture(), ContentMode::AspectFit);
    leftImg->pin().size(15, 15).left(9).centerY();
    leftLab = box->add<Label>("", 14, Colors::grey(161));
    leftLab->pin().left(30).fillY();
    auto* arrow = box->add<ImageView>("rightboult.png");
    arrow->pin().size(9, 13).right(15).centerY();
    rightLab = box->add<Label>("", 13, Colors::grey(161), Qt::AlignRight);
    rightLab->pin().after(leftLab, 8).before(arrow, 11).fillY();
}
