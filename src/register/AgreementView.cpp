/*
 * Lays out a check box and a tappable agreement title side by side, in sizes chosen by the status.
 * The box is placed first, because the title's width depends on the room left beside it.
 */
#include "register/AgreementView.h"

#include "platform/Views.h"

AgreementView::AgreementView(const QRectF& frame, const QString& agreement, int status)
{
    setFrame(frame);
    const bool isCompact = status == 1;
    const QFont font = systemFont(scaled(isCompact ? 11 : 15));

    checkBox = add<AppCheckBox>();
    checkBox->setTitle("我同意并接受");
    checkBox->setTitleColor(Qt::black);
    checkBox->setFont(font);
    checkBox->pin().left(isCompact ? 0 : 10).top(isCompact ? 0 : 5).height(isCompact ? 20 : 40);

    agr1Button = add<Button>(agreement, font, QColor::fromRgbF(0.3f, 0.3f, 0.95f));
    // The 4 covers the gap of 3 and the extra 1 of width below. In a frame 320 wide with the box
    // ending at 130, the title has 186 of room.
    const qreal room = std::min<qreal>(300, frame.width() - checkBox->frame().right() - 4);
    agr1Button->pin().after(checkBox, 3).matchY(checkBox).width(std::min(textSize(agreement, font).width(), room) + 1);

    if (!isCompact)
        add<ImageView>("menuViewLine")->pin().top(49).fillX().height(1);
}
