/*
 * Covers the window with a dimmed layer and a card that holds a text field and two buttons. Both
 * buttons come from one local builder and differ in title, background and whether they hand the
 * text to onConfirmed.
 */
#include "register/ReferrerCodeView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

ReferrerCodeView::ReferrerCodeView(const QString& code, std::function<void(const QString&)> onConfirmed)
    : View(Colors::black(0.3f))
{
    isModal = true;
    setFrame(appWindow()->bounds());

    View* card = add(Colors::grey(238));
    // If scaled() leaves sizes unchanged, the card is 200 high: the field ends at 122 and the
    // buttons start at 156.
    card->pin().fillX(30).height(167 + scaled(33)).centerY(-50);
    card->setCornerRadius(4, true);
    card->add<Label>("推荐人代码", scaled(13), Qt::black, Qt::AlignHCenter)->pin().top(27).fillX().height(30);

    auto* field = card->add<TextField>("", scaled(12));
    field->pin().top(85).fillX(20).height(37);
    field->setAccessibleName("请输入推荐人代码");
    field->setBackgroundColor(Qt::white);
    field->setPadding(6, 6);
    field->setText(code);
    field->beginEditing();

    const auto addButton = [=, this](const QString& title, const Picture& background, bool confirms) {
        auto* button = card->add<Button>(title, scaled(13), Colors::orange);
        // Half the card's width each; the calls below pin the two to opposite sides, so together
        // they fill the bottom edge.
        button->pin().bottom().width(card->widthAnchor() / 2).height(scaled(44));
        button->setBackgroundImage(background);
        button->onTap = [=, this] {
            field->endEditing();
            // Reads the field before remove() takes the pop-up away.
            if (confirms)
                onConfirmed(field->text());
            remove();
        };
        return button;
    };
    addButton("取消", "zupUpdateMsgLeft", false)->pin().left();
    addButton("确定", "zupUpdateMsgRight", true)->pin().right();
}
