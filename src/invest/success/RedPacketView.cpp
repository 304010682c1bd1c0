/*
 * Lays a dark, see-through layer with a moving picture over the screen, and passes taps to the
 * delegate. The handlers are tied to its lifetime, because they hold a bare pointer to it.
 */
#include "invest/success/RedPacketView.h"

#include "platform/Button.h"
#include "ui/GifView.h"

RedPacketView::RedPacketView(RedPacketDelegate* delegate)
    : View(QColor(0, 0, 0, 101))
{
    setAccessibleName("摇一摇");
    onTap = tiedTo(delegate->lifetime(), [delegate] { delegate->touchesShake(); });
    auto* picture = add<GifView>(":/pictures/shakeAnimation.gif");
    picture->setContentMode(ContentMode::AspectFit);
    picture->pin().fill();

    auto* close = Button::withImage("sharkclose.png", "关闭");
    addSubview(close);
    close->pin().size(40, 40).right(40).top(30);
    close->onTap = tiedTo(delegate->lifetime(), [delegate] { delegate->shakeCancel(); });
}
