#include "ui/CustomNumberboardView.h"

#include "Tools/Colors.h"
#include "platform/Button.h"
#include "platform/Environment.h"

namespace {

constexpr qreal keyHeight = CustomNumberboardView::keypadHeight / 4;
const QColor pressedColor(82, 199, 254);

} // namespace

CustomNumberboardView::CustomNumberboardView(CustomNumberboardDelegate* listener)
    : Keypad(Colors::grey(251))
    , delegate(listener)
{
    pin().size(screenWidth(), keypadHeight);

    for (int digit = 0; digit <= 9; ++digit) {
        const QString text = QString::number(digit);
        Button* key = placeKey(digit ? digit - 1 : 10, text, Qt::Key_0 + digit,
                               [this, text] { delegate->numberKeyboardInput(text); });
        key->setBackgroundImage(Picture::filled(pressedColor), Button::Highlighted);
        key->setTitleColor(Qt::white, Button::Highlighted);
    }
    const auto dress = [](Button* key, const Picture& face, const Picture& pressedFace, const QString& name) {
        key->setImage(face);
        key->setImage(pressedFace, Button::Highlighted);
        key->setAccessibleName(name);
    };
    dress(placeKey(9, {}, Qt::Key_Escape, [this] { delegate->numberKeyboardHide(); }), "num_hide_bg", "num_hide_bg_h",
          "收起键盘");
    dress(placeKey(11, {}, Qt::Key_Backspace, [this] { delegate->numberKeyboardBackspace(); }), "num_del_bg",
          "num_del_bg_h", "删除");

    for (int row = 0; row <= 4; ++row)
        addLine(Colors::grey88)->pin().top(row * 57.25);
    for (int column = 1; column <= 2; ++column)
        addLine(Colors::grey88)->setFrame(column * (screenWidth() / 3 - 0.25), 0, 0.5, keypadHeight);
}

Button* CustomNumberboardView::placeKey(int position, const QString& title, int physicalKey, Action report)
{
    Button* key = addKey(title, 28, physicalKey, [this, report = std::move(report)] {
        if (delegate)
            report();
    });
    const qreal width = screenWidth() / 3;
    key->setFrame(position % 3 * width, position / 3 * keyHeight, width, keyHeight);
    return key;
}
