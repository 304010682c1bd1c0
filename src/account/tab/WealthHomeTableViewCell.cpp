/*
 * Draws one menu row: icon, title, unread dot, a text on the right and an arrow, with separators
 * that depend on the row's place in its section.
 */
#include "account/tab/WealthHomeTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

namespace {

constexpr qreal titleLeft = 56;

} // namespace

WealthHomeTableViewCell::WealthHomeTableViewCell()
    : leftImageView(add<ImageView>())
    , leftTittleLabel(add<Label>("", 16, Colors::grey33))
    , rightTittleLabel(add<Label>("", 14, Colors::black(0.54f), Qt::AlignRight))
    , messageImg(add<ImageView>("new_point@3x"))
    , topLineView(addLine(Colors::greyD8))
    , bottomLineView(add(Colors::greyD8))
{
    highlightsWhenPressed = false;
    auto* arrow = add<ImageView>("IOS账户表单的箭头@2x.png", ContentMode::AspectFit);
    arrow->pin().size(8, 12).right(16).centerY();
    leftImageView->pin().size(24, 24).left(16).centerY();
    leftTittleLabel->pin().left(titleLeft).fillY();
    messageImg->pin().size(7, 7).after(leftTittleLabel, 5).centerY();
    rightTittleLabel->setShrinksToFit(true);
    // The text starts where the dot does, but is aligned right and shrinks to fit between title
    // and arrow.
    rightTittleLabel->pin().after(leftTittleLabel, 5).before(arrow, 4).fillY();
    bottomLineView->pin().fillX().bottom().height(0.5);
}

// Cells are reused, so everything that differs between rows is set on each call, including what
// must be hidden.
void WealthHomeTableViewCell::setWealthHomeTableViewCellModel(const WealthHomeTableViewCellModel& model, IndexPath path,
                                                              bool endsSection)
{
    leftImageView->setImage(model.Img);
    leftTittleLabel->setText(model.tittle);
    rightTittleLabel->setText(model.rightText);
    messageImg->setVisible(model.isShow);
    topLineView->setVisible(path != IndexPath());
    // A section's first row has a line from the edge, later rows one from the title at 56. Only
    // the last row adds a bottom line.
    topLineView->pin().left(path.row == 0 ? 0 : titleLeft);
    bottomLineView->setVisible(endsSection);
}
