/*
 * Shows a modal card with a slider and runs an action once the knob has been dragged far enough.
 * The constructor covers the window and builds the card, while addSlider wires up the knob, whose
 * reported positions decide when the check has passed. Passing, the cancel button and Escape all
 * take the pop-up down, but only passing runs the action.
 */
#include "register/SlideCheckView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "register/SliderKnob.h"

#include <QKeyEvent>

SlideCheckView::SlideCheckView(Action onPassed)
    : View(Colors::black(0.2f))
    , m_onPassed(std::move(onPassed))
{
    isModal = true;
    setFrame(appWindow()->bounds());

    View* card = add(Qt::white);
    card->pin().fillX(30).centerY();
    card->setCornerRadius(5);
    card->add<Label>("安全验证", 17, Qt::black, Qt::AlignHCenter)->pin().top(10).fillX().height(30);
    card->add<Label>("请完成以下操作", 13, QColor(142, 143, 144), Qt::AlignHCenter)->pin().top(40).fillX().height(30);

    View* slider = addSlider(card, screenWidth() - 60);
    View* separator = card->add(QColor(142, 143, 144, 51));
    separator->pin().below(slider, 30).fillX().height(1);

    auto* cancel = card->add<Button>("取消", 17, Colors::orange);
    cancel->pin().below(separator, 2).fillX().height(45);
    cancel->onTap = [this] { remove(); };
    card->pin().wrap(cancel, 2);
}

View* SlideCheckView::addSlider(View* card, qreal cardWidth)
{
    // On a screen 375 wide the card is 315 wide and the knob about 46.5.
    const qreal knobSize = (cardWidth - 20) / 6.34;
    View* slider = card->add();
    slider->pin().top(85).left(15).right().height(knobSize);
    slider->add<ImageView>("NewReigstTouchBg", ContentMode::AspectFit)->pin().left().right(15).fillY();

    auto* knob = slider->add<SliderKnob>("NewReigsttouch", 25, cardWidth - 40);
    const QRectF start(0, 0, knobSize, knobSize);
    knob->setFrame(start);
    knob->onReleased = [=] { knob->setFrame(start); };
    // For a card 315 wide the knob's centre must stay below 275 and the check passes beyond 265,
    // so the end can be reached. A fast drag that jumps past 275 passes too, because x is reported
    // without limits.
    knob->onMoved = [=, this](qreal x) {
        if (x > cardWidth - 50) {
            remove();
            // The exchange empties m_onPassed, so a further move in the same drag cannot run the
            // action twice.
            notify(std::exchange(m_onPassed, {}));
        }
    };
    return slider;
}

bool SlideCheckView::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        remove();
    return true;
}
