/*
 * Hangs a picture above a text whose distance from the top depends on the screen.
 */
#include "ui/NoDataAlertView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

NoDataAlertView::NoDataAlertView(Style style)
    : imageView(add<ImageView>("zup_no_record", ContentMode::AspectFit))
    , titleLabel(add<Label>(style == Style::NoData ? "暂无数据" : "项目定制中，敬请期待!", 17, Colors::grey(200),
                            Qt::AlignHCenter))
{
    touches = Touches::PassThrough;
    // On 640 by 1136 pixels the text stands 20 lower, and the picture, pinned to it, follows.
    const qreal textTop = env().device.pixelSize() == QSize(640, 1136) ? 235 : 215;
    titleLabel->setNumberOfLines(2);
    titleLabel->pin().fillX(50).top(textTop).height(60);
    imageView->pin().centerX().above(titleLabel);
}
