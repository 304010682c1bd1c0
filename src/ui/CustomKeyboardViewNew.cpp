#include "ui/CustomKeyboardViewNew.h"

#include "Tools/Colors.h"
#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/Window.h"

#include <QPainter>

namespace {

constexpr Duration slideTime = 300ms;
constexpr QPointF belowWindow(0, CustomKeyboardViewNew::keypadHeight);

} // namespace

CustomKeyboardViewNew::CustomKeyboardViewNew(QObject* owner, qint64 step)
    : Keypad(Colors::grey(243))
{
    endWith(owner);
    pin().size(screenWidth(), keypadHeight).bottom();

    const QString characters = "123456789.0";
    for (int index = 0; index < characters.size(); ++index) {
        const QChar character = characters[index];
        placeKey(index / 3, index % 3, character, character.unicode(),
                 [this, character] { delegate->numberKeyboardInput(character); });
    }
    placeKey(3, 2, "00", 0, [this] { delegate->numberKeyboardMultiply(); });
    m_plus = placeKey(0, 3, {}, Qt::Key_Plus, [this] { delegate->numberKeyboardAdd(numStr()); });
    m_minus = placeKey(1, 3, {}, Qt::Key_Minus, [this] { delegate->numberKeyboardMinus(numStr()); });
    m_plus->setFont(systemFont(14));
    m_minus->setFont(systemFont(14));
    resetKeyBoardIncreaseNum(step);

    const auto dress = [](Button* key, const Picture& face, const QString& name) {
        key->setBackgroundImage(face);
        key->setAccessibleName(name);
    };
    dress(placeKey(2, 3, {}, Qt::Key_Backspace, [this] { delegate->numberKeyboardBackspace(); }), "btn_del_bg", "删除");
    const auto hideKeypad = [this] {
        disShow();
        delegate->numberKeyboardHide();
    };
    dress(placeKey(3, 3, {}, Qt::Key_Escape, hideKeypad), "btn_hide_bg", "收起键盘");
}

Button* CustomKeyboardViewNew::placeKey(int row, int column, const QString& title, int physicalKey, Action report)
{
    Button* key = addKey(title, 18, physicalKey, [this, report = std::move(report)] {
        if (delegate)
            report();
    });
    key->setFrame(scaled(8.8 + column * 77.8), 10 + row * 51.5, scaled(69), 36.5);
    key->touchMargin = 4;
    key->setBackgroundImage("btn_bg");
    if (column < 3 || row < 2)
        key->setBackgroundImage("btn_bg_h", Button::Highlighted);
    return key;
}

void CustomKeyboardViewNew::resetKeyBoardIncreaseNum(qint64 step)
{
    m_numStr = QString::number(step);
    m_plus->setTitle("+\n" + m_numStr);
    m_minus->setTitle("-\n" + m_numStr);
}

void CustomKeyboardViewNew::show()
{
    for (CustomKeyboardViewNew* other : appWindow()->findAll<CustomKeyboardViewNew>()) {
        if (other != this)
            other->leaveWindow();
    }
    if (!superview())
        setTranslation(belowWindow);
    m_isShown = true;
    appWindow()->addSubview(this);
    setVisible(true);
    animateTranslation({}, slideTime);
}

void CustomKeyboardViewNew::disShow()
{
    if (std::exchange(m_isShown, false))
        animateTranslation(belowWindow, slideTime, [this] { leaveWindow(); });
}

void CustomKeyboardViewNew::leaveWindow()
{
    m_isShown = false;
    hide();
    setParent(nullptr);
}

void CustomKeyboardViewNew::hiddenKeyBoardView(bool hidden)
{
    if (auto* keypad = appWindow()->find<CustomKeyboardViewNew>())
        keypad->setVisible(!hidden);
}

// The top edge, and the keys' shadows, which lie outside the keys' own frames.
void CustomKeyboardViewNew::draw(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, width(), 0.5), Colors::line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::black(0.08f));
    for (const View* key : subviews()) {
        for (const qreal spread : {0.0, 0.5, 1.0})
            painter.drawRoundedRect(QRectF(key->geometry()).adjusted(-spread, 2, spread, 1 + 2 * spread), 4, 4);
    }
}
