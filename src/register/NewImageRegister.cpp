/*
 * Builds a picture, a slider track below it and a button whose enabled state follows the knob. The
 * knob reports its position through onMoved, and a tap on the enabled button hands the delegate
 * the status and the number given at construction.
 */
#include "register/NewImageRegister.h"

#include "register/FormParts.h"
#include "register/SliderKnob.h"

NewImageRegister::NewImageRegister(const QString& mobile, int status)
    : View(Colors::background)
{
    const Picture image("slide_check_scene");
    auto* picture = add<ImageView>(image, ContentMode::AspectFit);
    // Keeps the image's proportions at full width: an image of 200 by 100 on a screen 400 wide
    // becomes 200 high.
    picture->pin().top().fillX().height(screenWidth() * image.size().height() / image.size().width());
    View* pieceFrame = picture->add(Qt::white);
    pieceFrame->setFrame(60, 50, 60, 60);
    pieceFrame->add<ImageView>(image.toImage().copy(100, 0, 100, 100))->pin().fill(2);

    const qreal knobSize = screenWidth() / 8;
    View* track = add(Qt::white);
    // The knob starts 5 from the top, so the added 10 leaves 5 below it as well.
    track->pin().below(picture).fillX().height(knobSize + 10);
    track->setBorder(1, Colors::greyE0);
    track->add<ImageView>("NEWImageVer")->pin().fillX().fillY(5);
    auto* knob = track->add<SliderKnob>("NewTounchImage", 25, screenWidth() - 25);
    knob->setFrame(10, 5, knobSize, knobSize);

    Button* next = FormParts::addMainButton(this, "下一步", 20, [=, this] {
        if (delegate)
            delegate->VerCodeWithSuccess(status, mobile);
    });
    next->pin().below(track, 20);
    next->setEnabled(false);
    // Both bounds are exclusive: 50 and 100 leave the button disabled, 51 and 99 enable it.
    knob->onMoved = [next](qreal x) { next->setEnabled(50 < x && x < 100); };
}
