/*
 * Lays a translucent veil with a white strip at the foot and two buttons above it, whose taps
 * reach the delegate as a number.
 */
#include "account/extras/WealthHomeNoLoginView.h"

#include "Tools/Colors.h"
#include "account/InsurerNote.h"
#include "platform/Views.h"

WealthHomeNoLoginView::WealthHomeNoLoginView()
    : View(QColor(122, 122, 122, 128))
{
    View* strip = add(Qt::white);
    strip->pin().fillX().bottom().height(45);
    strip->add<InsurerNote>(InsurerNote::shield, QSizeF(12, 15), 12, Colors::grey99)->pin().center();

    const auto addButton = [&](const QString& title, const QColor& color, int index) {
        auto* button = add<Button>(title);
        button->setBackgroundColor(color);
        button->setCornerRadius(4);
        // Leaves 10 at both sides and between the buttons: at a width of 320 each is 145 wide.
        button->pin().above(strip, 10).height(35).width((widthAnchor() - 30) / 2);
        // The index is copied, since the tap comes long after addButton has returned.
        button->onTap = [this, index] {
            if (noLoginDelegate)
                noLoginDelegate->wealthHomeNoLoginBtnClickWithIndex(index);
        };
        return button;
    };
    addButton("登录", Colors::orange, 1)->pin().left(10);
    addButton("注册", Colors::green, 2)->pin().right(10);
}
