/*
 * Centres a picture 50 above the middle of the view, with its text 15 below the picture.
 */
#include "ui/MessageNoDataAlterView.h"

#include "Tools/Colors.h"

MessageNoDataAlterView::MessageNoDataAlterView()
    : imageView(add<ImageView>("zup_account_nav_message", ContentMode::AspectFit))
    , titleLabel(add<Label>("暂无消息", 16, Colors::grey66, Qt::AlignHCenter))
{
    touches = Touches::PassThrough;
    imageView->pin().size(77, 77).centerX().centerY(-50);
    titleLabel->pin().size(100, 25).centerX().below(imageView, 15);
}
