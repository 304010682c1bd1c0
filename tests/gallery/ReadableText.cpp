#include "gallery/ReadableText.h"

#include "platform/Button.h"
#include "platform/ScrollingText.h"
#include "platform/TableView.h"
#include "platform/Window.h"

#include <cxxabi.h>

#include <QImage>

namespace {

/// How far an edge may pass a text before it counts, for rounding to whole pixels.
constexpr qreal slack = 1;
/// Smaller characters can't be read on a phone; 8 pixels still can, in a strong colour.
constexpr qreal smallestFontSize = 8;
/// The least opacity of paint that hides a text.
constexpr int hidingAlpha = 100;

QString className(const View* view)
{
    const char* mangled = typeid(*view).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 ? name : mangled);
    std::free(name);
    return result;
}

/// A plain view is named by what it is part of, and placed on the window.
QString describe(const View* view)
{
    QString name = className(view);
    for (const View* above = view->superview(); name == "View" && above; above = above->superview()) {
        if (className(above) != "View")
            name += " in " + className(above);
    }
    const QRect place(view->mapTo(view->window(), QPoint()), view->size());
    return name + QString(" at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

QRectF onWindow(const View* view, const QRectF& rect, const Window* window)
{
    return rect.translated(view->mapTo(window, QPointF()));
}

/// The part of the view that its ancestors leave visible, on the window.
QRectF visiblePart(const View* view, const Window* window)
{
    QRectF visible = onWindow(view, view->rect(), window);
    for (const View* above = view->superview(); above; above = above->superview())
        visible &= onWindow(above, above->rect(), window);
    return visible;
}

bool holds(const QRectF& outer, const QRectF& inner)
{
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

/// A text to read: a label's, or a button's title.
struct Reading {
    const View* view = nullptr;
    QString text;
    /// Without the room that a line leaves above and below them, in the view's coordinates.
    QRectF characters;
};

std::optional<Reading> readingOf(const View* view)
{
    const auto withoutLineRoom = [](const QRectF& drawn, const QFont& font) {
        const qreal margin = font.pixelSize() * 0.1;
        return drawn.adjusted(0, margin, 0, -margin);
    };
    if (const auto* label = dynamic_cast<const Label*>(view)) {
        if (label->text().trimmed().isEmpty() || label->textColor().alpha() == 0)
            return {};
        return Reading{view, label->text(), withoutLineRoom(label->textRect(), label->font())};
    }
    if (const auto* button = dynamic_cast<const Button*>(view)) {
        if (button->title().trimmed().isEmpty() || button->titleColor().alpha() == 0)
            return {};
        return Reading{view, button->title(), withoutLineRoom(button->titleRect(), button->font())};
    }
    return {};
}

bool isBackdrop(const QRectF& visible, const Window* window)
{
    return visible.width() >= window->width() - slack && visible.height() >= window->height() / 2.0;
}

/// The view's paint over the area, given on the window; with `QWidget::DrawChildren`, its subviews' too.
QImage paintOver(View* view, const QRectF& area, const Window* window, QWidget::RenderFlags flags)
{
    const QRect inView = area.translated(-view->mapTo(window, QPointF())).toAlignedRect() & view->rect();
    if (inView.isEmpty())
        return {};
    QImage image(inView.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(inView), flags);
    return image;
}

/// Whether the view itself, without its subviews, paints over the area, given on the window, at least as opaque as
/// `alpha`.
bool paintsOver(View* view, const QRectF& area, const Window* window, int alpha = hidingAlpha)
{
    const QImage image = paintOver(view, area, window, QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [alpha](QRgb pixel) { return qAlpha(pixel) >= alpha; }))
            return true;
    }
    return false;
}

/// Whether the view, with its subviews, paints over every pixel of the area, given on the window.
bool hidesAll(View* view, const QRectF& area, const Window* window)
{
    if (!holds(visiblePart(view, window), area))
        return false;
    const QImage image = paintOver(view, area, window, QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) >= hidingAlpha; }))
            return false;
    }
    return !image.isNull();
}

/// The row, header or other direct subview of the table that holds the view.
const View* rowOf(const View* view, const View* table)
{
    while (view->superview() != table)
        view = view->superview();
    return view;
}

/// Whether scrolling can move the text out from under the cover's part, both given on the window.
bool scrollsClear(const View* textView, const View* cover, const QRectF& text, const QRectF& coverPart)
{
    for (const View* above = textView->superview(); above; above = above->superview()) {
        const auto* scroll = dynamic_cast<const ScrollView*>(above);
        if (!scroll || !scroll->isScrollEnabled)
            continue;
        // Rows pass under the section header that stays at the top.
        if (scroll->isAncestorOf(cover)) {
            if (dynamic_cast<const TableView*>(scroll) && !rowOf(cover, scroll)->isAncestorOf(textView))
                return true;
            continue;
        }
        const QRectF range = scroll->offsetRange();
        const QPointF now = scroll->contentOffset();
        for (const QPointF shift : {QPointF(0, now.y() - range.bottom()), QPointF(0, now.y() - range.top()),
                                    QPointF(now.x() - range.right(), 0), QPointF(now.x() - range.left(), 0)}) {
            if (!text.translated(shift).intersects(coverPart))
                return true;
        }
    }
    return false;
}

bool isLine(const View* view, const QRectF& visible)
{
    return std::min(visible.width(), visible.height()) <= 1.5 && view->backgroundColor().alpha() >= hidingAlpha;
}

/// What hides part of the text, given on the window: a view drawn over it, or a rule across it.
QString coverOf(const View* textView, const QList<View*>& views, qsizetype index, const QRectF& text,
                const Window* window)
{
    if (text.isEmpty())
        return {};
    const auto counts = [&](const View* cover) {
        return cover != textView && !cover->isAncestorOf(textView) && cover->level == View::Level::Normal;
    };
    // What was drawn after the textView lies before it.
    for (qsizetype at = 0; at < index; ++at) {
        const QRectF visible = visiblePart(views[at], window);
        // A clear layer that only holds a panel is no backdrop.
        if (counts(views[at]) && isBackdrop(visible, window) && paintsOver(views[at], visible & text, window, 20))
            return {};
    }
    // A button's title that lies whole under something in front is out of sight, and may wait there for a scroll to
    // bring it out; one that is hidden only in part shows a broken control at rest, wherever scrolling would take it.
    bool mayWait = !dynamic_cast<const Button*>(textView);
    for (qsizetype at = 0; at < index && !mayWait; ++at) {
        View* cover = views[at];
        mayWait = counts(cover) && hidesAll(cover, text, window)
            && scrollsClear(textView, cover, text, visiblePart(cover, window));
    }
    for (qsizetype at = 0; at < views.size(); ++at) {
        View* cover = views[at];
        if (!counts(cover))
            continue;
        const QRectF visible = visiblePart(cover, window);
        const bool isAbove = at < index;
        const QRectF area = visible & text;
        if (area.isEmpty() || (mayWait && scrollsClear(textView, cover, text, visible)))
            continue;
        // A rule drawn before the text counts where it is its neighbour; others lie under a background.
        const bool isNeighbour = cover->superview() == textView->superview();
        if (isLine(cover, visible) && (isAbove || isNeighbour) && (visible & text.adjusted(1, 1, -1, -1)).isValid())
            return " is crossed by a rule (" + describe(cover) + ")";
        if (isAbove && paintsOver(cover, area, window))
            return " is covered by " + describe(cover);
    }
    return {};
}

QString quoted(const Reading& reading)
{
    return '"' + reading.text.simplified().left(30) + '"';
}

/// Whether the text is cut by its view or by what holds it, up to the scroll view that it moves in.
QString cutText(const Reading& reading, const Window* window)
{
    const auto* label = dynamic_cast<const Label*>(reading.view);
    if (label ? label->isCut() : dynamic_cast<const Button*>(reading.view)->isTitleTruncated())
        return " does not fit its " + QString(label ? "label" : "button") + " (" + describe(reading.view) + ")";
    if (label && label->drawnFontSize() < smallestFontSize)
        return QString(" is drawn too small to read, at %1 px").arg(label->drawnFontSize());
    const QRectF text = onWindow(reading.view, reading.characters, window);
    if (!label && !holds(onWindow(reading.view, reading.view->rect(), window), text))
        return " is cut by the edge of its button (" + describe(reading.view) + ")";
    for (const View* above = reading.view->superview(); above; above = above->superview()) {
        const QRectF edges = onWindow(above, above->rect(), window);
        if (const auto* box = dynamic_cast<const ScrollingText*>(above)) {
            if (!holds(edges, text) && !box->isIndicatorShown())
                return " goes on out of sight with no sign of it";
            return {};
        }
        if (dynamic_cast<const ScrollView*>(above))
            return {};
        if (!holds(edges, text))
            return " is cut by the edge of " + describe(above);
    }
    return {};
}

/// The views that are shown, front to back.
void collectShown(View* view, QList<View*>& found)
{
    if (view->isHidden() || view->alpha() < 0.01)
        return;
    const QList<View*> views = view->subviews();
    for (auto each = views.rbegin(); each != views.rend(); ++each)
        collectShown(*each, found);
    found << view;
}

} // namespace

QStringList unreadableTexts(Window* window)
{
    // What a modal view keeps from taps may still be seen.
    QList<View*> views;
    collectShown(window, views);
    views.removeIf([&](const View* view) { return visiblePart(view, window).isEmpty(); });
    QStringList found;
    for (qsizetype index = 0; index < views.size(); ++index) {
        const std::optional<Reading> reading = readingOf(views[index]);
        if (!reading)
            continue;
        if (const QString cut = cutText(*reading, window); !cut.isEmpty())
            found << quoted(*reading) + cut;
        const QRectF text = onWindow(reading->view, reading->characters, window) & visiblePart(reading->view, window);
        if (const QString cover = coverOf(reading->view, views, index, text, window); !cover.isEmpty())
            found << quoted(*reading) + cover;
    }
    return found;
}
