/*
 * Puts a caption at a fixed place on the left and gives the amount the rest of that line.
 */
#include "detail/parts/FirstPartView.h"

#include "Tools/Colors.h"

FirstPartView::FirstPartView(const QRectF& frame)
    : totalAccountLabel(add<Label>("项目总额", 13, Colors::greyAA))
    , totalAccountValue(add<Label>("50.00万", 13, Colors::grey66, Qt::AlignRight))
{
    setFrame(frame);
    totalAccountLabel->setFrame(20, 15, 100, 25);
    totalAccountValue->pin().after(totalAccountLabel).right(20).matchY(totalAccountLabel);
}
