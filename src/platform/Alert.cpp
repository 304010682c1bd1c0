/*
 * Draws a dimmed layer over the window with a card of title, message and buttons. The constructor
 * builds and measures everything, and present() puts it on screen. A tap and an accepted key both
 * end in answer(), which closes the alert before it reports the index.
 */
#include "platform/Alert.h"

#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/ScrollingText.h"
#include "platform/Window.h"

#include <QKeyEvent>

namespace {

constexpr qreal cardWidth = 270;
constexpr qreal buttonHeight = 44;
const QColor lineColor("#D6D6DB");

} // namespace

Alert::Alert(const QString& title, const QString& message, const QStringList& buttons, Handler handler)
    : View(QColor(0, 0, 0, 102))
    , m_title(title)
    , m_message(message)
    , m_buttonCount(buttons.size())
    , m_handler(std::move(handler))
{
    level = Level::Alert;
    isModal = true;
    View* card = add(QColor("#F8F8F8"));
    card->setCornerRadius(13);
    card->pin().width(cardWidth).center();

    auto* heading = card->add<Label>(title, boldFont(17), Qt::black, Qt::AlignHCenter);
    heading->setNumberOfLines(4);
    heading->pin().fillX(16).top(20);

    // Without a title the message takes its place: it is set at 16 instead of 13, and the gap
    // above it is dropped.
    auto* text = card->add<ScrollingText>(message, title.isEmpty() ? 16 : 13, Qt::black, 0);
    text->label->setAlignment(Qt::AlignHCenter);
    text->pin().fillX(16).below(heading, title.isEmpty() || message.isEmpty() ? 0 : 6);
    // A long message takes at most half the screen's height and scrolls within that.
    text->pin().height(std::min(text->contentSize().height(), screenHeight() / 2));

    card->pin().wrap(addButtons(card, text, buttons));
}

View* Alert::addButtons(View* card, View* above, const QStringList& buttons)
{
    View* area = card->add();
    const bool sideBySide = buttons.size() == 2;
    // Two buttons share one row of 44, each 135 wide; any other number is stacked, so three need
    // 132.
    area->pin().fillX().below(above, 20).height(buttonHeight * (sideBySide ? 1 : buttons.size()));
    for (int index = 0; index < buttons.size(); ++index) {
        auto* button = area->add<Button>(buttons[index], index == 0 ? boldFont(17) : systemFont(17), dialogTint);
        if (sideBySide)
            button->setFrame(index * cardWidth / 2, 0, cardWidth / 2, buttonHeight);
        else
            button->setFrame(0, index * buttonHeight, cardWidth, buttonHeight);
        button->addLine(lineColor);
        button->onTap = [this, index] { answer(index); };
    }
    if (sideBySide)
        area->addLine(lineColor)->setFrame(cardWidth / 2, 0, 0.5, buttonHeight);
    return area;
}

Alert* Alert::tell(const QString& title, const QString& message)
{
    auto* alert = new Alert(title, message, {"确定"});
    alert->present();
    return alert;
}

Alert* Alert::ask(QObject* owner, const QString& title, const QString& message, const QStringList& buttons,
                  Handler handler)
{
    auto* alert = new Alert(title, message, buttons, std::move(handler));
    // Tied to the owner before it is shown, so that the handler cannot be called for an owner that
    // has gone.
    alert->endWith(owner);
    alert->present();
    return alert;
}

void Alert::present()
{
    appWindow()->addSubview(this);
    pin().fill();
}

void Alert::answer(int index)
{
    // The alert is gone before the handler runs, so the handler may well open another one. Taking
    // the handler out of the member means it can run only once.
    remove();
    notify(std::exchange(m_handler, {}), index);
}

// Return only closes an alert that offers no choice, so that a held key can confirm nothing.
bool Alert::keyPressed(const QKeyEvent& event)
{
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // With two or more buttons neither Return nor Escape answers; the user has to tap.
    if (m_buttonCount == 1 && !event.isAutoRepeat() && (isReturn || event.key() == Qt::Key_Escape))
        answer(0);
    // Each key counts as handled, whether or not it closed the alert.
    return true;
}
