/*
 * Builds a dark rounded box with a text, and a spinner if wanted, inside a view that fills its
 * host. The spinner decides the kind: with it the overlay takes touches and stays until it is
 * removed, without it touches pass and a timer removes it. The hide methods keep no list of their
 * own but search the host's subviews.
 */
#include "platform/ProgressOverlay.h"

#include "platform/Environment.h"
#include "platform/Label.h"
#include "platform/Spinner.h"

namespace {

QList<View*> overlaysOf(View* host)
{
    QList<View*> overlays = host->subviews();
    // Overlays without a spinner are left out, so hiding progress doesn't cut a flashed text
    // short.
    overlays.removeIf(
        [](View* view) { return !dynamic_cast<ProgressOverlay*>(view) || view->touches != View::Touches::Take; });
    return overlays;
}

} // namespace

ProgressOverlay::ProgressOverlay(View* host, const QString& text, bool spins)
{
    constexpr qreal margin = 18;
    level = Level::Progress;
    isModal = spins && host->isWindow();
    touches = spins ? Touches::Take : Touches::None;

    View* box = add(QColor(0, 0, 0, 200));
    box->setCornerRadius(10);
    auto* label = box->add<Label>(text, boldFont(13), Qt::white, Qt::AlignHCenter);
    label->setNumberOfLines(0);
    // At least as wide as the spinner, so a text 20 wide gives a label of 37 and a box of 73.
    const qreal width = std::clamp(label->naturalSize().width(), 37.0, screenWidth() - 100);
    label->pin().width(width).centerX().top(margin);
    if (spins) {
        auto* spinner = box->add<Spinner>(Qt::white, 37);
        spinner->pin().centerX().top(margin);
        // Replaces the label's top rule from above, as both are the start of the vertical axis.
        label->pin().below(spinner, text.isEmpty() ? 0 : 8);
    }
    box->pin().width(width + 2 * margin).wrap(label, margin).center();

    host->addSubview(this);
    pin().fill();
}

ProgressOverlay* ProgressOverlay::showOn(View* host, const QString& text)
{
    return new ProgressOverlay(host, text, true);
}

ProgressOverlay* ProgressOverlay::flashOn(View* host, const QString& text, Duration duration)
{
    auto* overlay = new ProgressOverlay(host, text, false);
    after(overlay, duration, [overlay] { overlay->remove(); });
    return overlay;
}

void ProgressOverlay::hideFrom(View* host)
{
    if (const QList<View*> overlays = overlaysOf(host); !overlays.isEmpty())
        overlays.last()->remove();
}

void ProgressOverlay::hideAllFrom(View* host)
{
    for (View* overlay : overlaysOf(host))
        overlay->remove();
}
