/*
 * Lays out a dialog card from top to bottom, shows it on the window and reports how it was closed.
 * The generic constructor stacks heading, text and buttons, then finishCard takes the height from
 * the last view. Button taps, the countdown and customAlertDisappear all meet in closeAs, which
 * lets the first one win, fades the card and only then tells the delegate and the stored callback.
 * m_isClosing guards everything that could happen during the fade.
 */
#include "ui/YCCustomAlertView.h"

#include "Tools/Colors.h"
#include "platform/ScrollingText.h"
#include "platform/Views.h"

#include <QKeyEvent>

namespace {

using Kind = YCCustomAlertView::Kind;
using Icon = YCCustomAlertView::Icon;

constexpr qreal buttonHeight = 33;
/// The part of the picture card's background that lies above its content.
constexpr qreal pictureHead = 42;
const QColor leftButtonColor(185, 207, 217);
const QColor rightButtonColor(255, 163, 0);
const QColor pictureTitleColor(36, 176, 48);
const QColor sleepingColor(176, 133, 176);

Picture pictureOf(Kind kind, Icon icon)
{
    switch (icon) {
    case Icon::Error:
        return "yccustomalert_error_second";
    case Icon::Success:
        return kind == Kind::Compact ? "yccustomalert_success_one" : "yccustomalert_success_second";
    case Icon::Clock:
        return kind == Kind::Picture ? "yccustomalert_clock_third" : "yccustomalert_success_second";
    default:
        return "yccustomalert_notice_second";
    }
}

} // namespace

YCCustomAlertView::Message::Message(const QString& text, qreal fontSize, const QColor& color)
    : text(text)
    , fontSize(fontSize)
    , color(color)
{
}

// Lets a string literal stand for a Message: C++ allows only one user-defined conversion in an
// implicit chain, and going through QString would take two.
YCCustomAlertView::Message::Message(const char* text)
    : Message(QString(text))
{
}

YCCustomAlertView* YCCustomAlertView::tell(Icon icon, const Message& message, const QString& button)
{
    auto* dialog = new YCCustomAlertView(Kind::Standard, icon, {}, message, Buttons::One, {}, button);
    dialog->customAlertShow();
    return dialog;
}

YCCustomAlertView* YCCustomAlertView::tell(QObject* owner, Icon icon, const Message& message, const QString& button,
                                           Action onButton)
{
    auto* dialog = tell(icon, message, button);
    // Setting this after the dialog is shown is early enough, because closeAs reads m_onSure only
    // when the fade has ended.
    dialog->m_onSure = tiedTo(owner, [onButton] { notify(onButton); });
    dialog->endWith(owner);
    return dialog;
}

YCCustomAlertView* YCCustomAlertView::ask(QObject* owner, const Message& message, const QString& left,
                                          const QString& right, Action onRight, Action onLeft)
{
    auto* dialog = new YCCustomAlertView(Kind::Standard, Icon::Notice, {}, message, Buttons::Two, left, right);
    dialog->m_onSure = tiedTo(owner, [onRight] { notify(onRight); });
    dialog->m_onCancel = tiedTo(owner, [onLeft] { notify(onLeft); });
    dialog->endWith(owner);
    dialog->customAlertShow();
    return dialog;
}

YCCustomAlertView::YCCustomAlertView(qreal cardMargin)
    : m_backdrop(add(Colors::black(0.2f)))
    , m_card(add(Qt::white))
{
    isModal = true;
    setFrame(0, 0, screenWidth(), screenHeight());
    m_backdrop->setFrame(bounds());
    m_card->setCornerRadius(5);
    m_card->pin().left(cardMargin).width(screenWidth() - 2 * cardMargin);
}

YCCustomAlertView::YCCustomAlertView(Kind alertType, Icon imageType, const QString& titleStr, const Message& content,
                                     Buttons buttonType, const QString& leftBtnTitle, const QString& rightBtnTitle)
    : YCCustomAlertView(30)
{
    StyledText message(content.text);
    qreal margin = 20;
    if (alertType == Kind::Picture) {
        m_card->setBackgroundColor({});
        // Added before the other content so that it lies beneath it; the card's own colour is
        // cleared to let the picture form the outline.
        m_card->add<ImageView>("yccustomalert_third_backimg")->pin().fill();
        margin = 40;
    } else if (alertType == Kind::Sleeping) {
        m_card->add<ImageView>("yccustomalert_sleep_four")->pin().right(32).top(10).size(30, 20);
        message.style(0, 3, sleepingColor);
        margin = 70;
    }
    View* heading = addHeading(alertType, imageType, titleStr);
    View* text = addText(message, content.fontSize, content.color, margin);
    text->pin().below(heading, 10);

    View* last = text;
    if (buttonType == Buttons::Two) {
        Button* left = addButton(leftBtnTitle, 15, leftButtonColor, closing(Result::Cancel));
        last = addButton(rightBtnTitle, 15, rightButtonColor, closing(Result::Sure));
        placeSideBySide(left, last, text->bottomEdge() + 16, buttonHeight, 20, 20);
    } else if (buttonType == Buttons::One) {
        last = m_onlyButton = addButton(rightBtnTitle, 15, {}, closing(Result::Sure));
        m_onlyButton->setBackgroundImage("zupNext");
        m_onlyButton->pin().fillX(20).below(text, 16).height(buttonHeight);
    } else if (buttonType == Buttons::None) {
        // The two seconds run from construction, not from customAlertShow, which also takes the
        // running timer as the sign of a card that needs no answer.
        m_countDownTimer.start(2s, closing(Result::None));
    }
    // The picture card is lifted by a further 21, half of its 42 of head, so that the content
    // below the head, not the whole picture, sits 15 above the middle.
    finishCard(last, last == text ? 20 : 17, alertType == Kind::Picture ? 15 + pictureHead / 2 : 15);
}

// Returns the view that the text hangs below. Without an icon that is an empty spacer 10 high, so
// the caller needs no special case.
View* YCCustomAlertView::addHeading(Kind kind, Icon icon, const QString& title)
{
    const qreal head = kind == Kind::Picture ? pictureHead : 0;
    if (icon == Icon::None) {
        View* gap = m_card->add();
        gap->setFrame(0, head, 0, 10);
        return gap;
    }
    if (kind == Kind::Compact)
        return addIcon(pictureOf(kind, icon), 30, 15);
    View* image = addIcon(pictureOf(kind, icon), kind == Kind::Picture ? 24 : 45, head + 20);
    if (kind == Kind::Picture && !title.isEmpty()) {
        // The 29 kept free are the icon's 24 and the gap of 5; a longer title is cut to what
        // remains.
        const qreal width = std::min(textSize(title, systemFont(17)).width() + 1, m_card->frame().width() - 29);
        // Centres icon and title as a pair: for a title 95 wide the icon's centre moves 50 left,
        // and the pair then reaches 62 to either side of the middle.
        image->pin().centerX(-(width + 5) / 2);
        m_card->add<Label>(title, 17, pictureTitleColor)->pin().after(image, 5).width(width).matchY(image);
    }
    return image;
}

View* YCCustomAlertView::addIcon(const Picture& picture, qreal size, qreal top)
{
    auto* icon = m_card->add<ImageView>(picture, ContentMode::AspectFit);
    icon->pin().size(size, size).centerX().top(top);
    return icon;
}

Label* YCCustomAlertView::addTitle(const StyledText& title, qreal fontSize, const QColor& color)
{
    auto* label = m_card->add<Label>(title, fontSize, color, Qt::AlignHCenter);
    label->setShrinksToFit(true);
    label->pin().fillX(10);
    return label;
}

View* YCCustomAlertView::addText(const StyledText& text, qreal fontSize, const QColor& color, qreal margin,
                                 Qt::Alignment alignment, qreal maxHeight, qreal lineSpacing)
{
    auto* box = m_card->add<ScrollingText>(text, fontSize, color, 0);
    box->label->setAlignment(alignment);
    box->label->setLineSpacing(lineSpacing);
    // The width has to be fixed before the content size is read, since the wrapping of the text
    // and so its height depend on it.
    box->pin().fillX(margin);
    const qreal needed = box->contentSize().height();
    // Text 300 high gets a box of 200 and scrolls. Text 14 high gets the minimum of 20, and the
    // label moves down by 3 to stay centred. maxHeight must not be below 20.
    box->pin().height(std::clamp(std::ceil(needed), 20.0, maxHeight));
    box->isScrollEnabled = needed > maxHeight;
    if (needed < 20)
        box->label->pin().top((20 - needed) / 2);
    return box;
}

Button* YCCustomAlertView::addButton(const QString& title, qreal fontSize, const QColor& background, Action action)
{
    auto* button = m_card->add<Button>(title, fontSize);
    button->setBackgroundColor(background);
    button->setCornerRadius(5);
    // Checked here as well as in closeAs, so that an action which does not close the card is also
    // ignored during the fade.
    button->onTap = [this, action = std::move(action)] {
        if (!m_isClosing)
            action();
    };
    return button;
}

void YCCustomAlertView::placeSideBySide(View* left, View* right, const Anchor& top, qreal height, qreal margin,
                                        qreal gap)
{
    // On a card 315 wide with margins and gap of 20, both buttons get 127.5, which fills the width
    // exactly.
    const qreal width = (m_card->frame().width() - gap) / 2 - margin;
    left->pin().left(margin).top(top).size(width, height);
    right->pin().right(margin).top(top).size(width, height);
}

// Call this last, when the bottom view has its final place. On a screen 667 high, a card of 200
// lifted by 15 starts at 218.5; one of 700 would start above the screen and is held at minTop.
void YCCustomAlertView::finishCard(View* last, qreal margin, qreal lift, qreal minTop)
{
    const qreal height = last->frame().bottom() + margin;
    m_card->pin().height(height).top(std::max((screenHeight() - height) / 2 - lift, minTop));
}

void YCCustomAlertView::customAlertShow()
{
    if (m_isClosing)
        return;
    // Set customAlertDelegate before showing, as it is tied here. Cards with a single button or a
    // running countdown are left out and stay when the listener goes.
    if (customAlertDelegate && !m_onlyButton && !m_countDownTimer.isActive())
        endWith(customAlertDelegate->lifetime());
    appWindow()->addSubview(this);
    // Also above whatever the rest of this event puts on the window.
    post(this, [this] { bringToFront(); });
}

void YCCustomAlertView::customAlertShow1()
{
    reporting (&YCCustomAlertViewDelegate::customAlterComeFromRightWithAlterTag)();
}

void YCCustomAlertView::popIn()
{
    m_card->setAlpha(0);
    m_card->animateAlpha(1, 170ms);
    // Grows during the fade-in, shrinks a little and settles, 390 ms in all.
    m_card->animateScale(1.1, 170ms,
                         [this] { m_card->animateScale(0.9, 120ms, [this] { m_card->animateScale(1, 100ms); }); });
}

Action YCCustomAlertView::closing(Result result)
{
    return [this, result] { closeAs(result); };
}

Action YCCustomAlertView::reporting(void (YCCustomAlertViewDelegate::*operation)(qint64))
{
    // The delegate and the tag are read when the action runs, so both may be set after the buttons
    // were made, and a listener that has gone is passed over.
    return [this, operation] {
        if (customAlertDelegate)
            (customAlertDelegate.get()->*operation)(alertTag);
    };
}

void YCCustomAlertView::closeAs(Result result)
{
    // The first call decides the result. A later tap, key or timeout finds the flag set and
    // changes nothing.
    if (std::exchange(m_isClosing, true))
        return;
    m_countDownTimer.stop();
    const auto finish = [this, result] {
        // Takes the dialog off before reporting, so a listener that opens another one does so on a
        // clear window. The lines below still use members, so the object must outlive this call.
        remove();
        if (result == Result::Sure) {
            reporting (&YCCustomAlertViewDelegate::customAlertSureBtnClickWithAlertTag)();
            notify(m_onSure);
        } else if (result == Result::Cancel) {
            reporting (&YCCustomAlertViewDelegate::customAlertCancelBtnClickWithAlertTag)();
            notify(m_onCancel);
        }
    };
    m_card->animateScale(1.1, 100ms, [this, finish] {
        m_card->animateScale(1, 150ms);
        m_card->animateAlpha(0, 150ms, finish);
    });
}

// Keys only close a card that offers no choice, so that a held key can confirm nothing.
bool YCCustomAlertView::keyPressed(const QKeyEvent& event)
{
    const int key = event.key();
    // Goes through the button's own onTap and so keeps its check for closing. A card without a
    // single button runs the view's onTap instead, which does nothing unless one was set.
    if (isModal && !event.isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape))
        notify(m_onlyButton ? m_onlyButton->onTap : onTap);
    // While the dialog is modal it takes all keys, also those it does not act on.
    return isModal;
}

// A dialog that waits beside the window must not keep the keys from the screen.
void YCCustomAlertView::moveEvent(QMoveEvent*)
{
    // Worked out anew on each move, so a dialog that slides in from the right becomes modal as
    // soon as its left edge is on the screen.
    isModal = x() < screenWidth();
}
