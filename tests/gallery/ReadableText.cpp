#include "gallery/ReadableText.h"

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

/// The characters of the label, without the room that a line leaves above and below them.
QRectF characters(const Label* label)
{
    const qreal margin = label->font().pixelSize() * 0.1;
    return label->textRect().adjusted(0, margin, 0, -margin);
}

bool isBackdrop(const QRectF& visible, const Window* window)
{
    return visible.width() >= window->width() - slack && visible.height() >= window->height() / 2.0;
}

/// Whether the view itself, without its subviews, paints over the area, given on the window.
bool paintsOver(View* view, const QRectF& area, const Window* window)
{
    const QRect inView = area.translated(-view->mapTo(window, QPointF())).toAlignedRect() & view->rect();
    if (inView.isEmpty())
        return false;
    QImage image(inView.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(inView), QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) >= hidingAlpha; }))
            return true;
    }
    return false;
}

/// The row, header or other direct subview of the table that holds the view.
const View* rowOf(const View* view, const View* table)
{
    while (view->superview() != table)
        view = view->superview();
    return view;
}

/// Whether scrolling can move the text out from under the cover's part, both given on the window.
bool scrollsClear(const Label* label, const View* cover, const QRectF& text, const QRectF& coverPart)
{
    for (const View* above = label->superview(); above; above = above->superview()) {
        const auto* scroll = dynamic_cast<const ScrollView*>(above);
        if (!scroll || !scroll->isScrollEnabled)
            continue;
        // Rows pass under the section header that stays at the top.
        if (scroll->isAncestorOf(cover)) {
            if (dynamic_cast<const TableView*>(scroll) && !rowOf(cover, scroll)->isAncestorOf(label))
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
QString coverOf(const Label* label, const QList<View*>& views, qsizetype index, const QRectF& text,
                const Window* window)
{
    if (text.isEmpty())
        return {};
    const auto counts = [&](const View* cover) {
        return cover != label && !cover->isAncestorOf(label) && cover->level == View::Level::Normal;
    };
    // What was drawn after the label lies before it.
    for (qsizetype at = 0; at < index; ++at) {
        const QRectF visible = visiblePart(views[at], window);
        if (counts(views[at]) && isBackdrop(visible, window) && visible.intersects(text))
            return {};
    }
    for (qsizetype at = 0; at < views.size(); ++at) {
        View* cover = views[at];
        if (!counts(cover))
            continue;
        const QRectF visible = visiblePart(cover, window);
        const bool isAbove = at < index;
        const QRectF area = visible & text;
        if (area.isEmpty() || scrollsClear(label, cover, text, visible))
            continue;
        // A rule drawn before the text counts where it is its neighbour; others lie under a background.
        const bool isNeighbour = cover->superview() == label->superview();
        if (isLine(cover, visible) && (isAbove || isNeighbour) && (visible & text.adjusted(1, 1, -1, -1)).isValid())
            return " is crossed by a rule (" + describe(cover) + ")";
        if (isAbove && paintsOver(cover, area, window))
            return " is covered by " + describe(cover);
    }
    return {};
}

QString quoted(const Label* label)
{
    return '"' + label->text().simplified().left(30) + '"';
}

/// Whether the text is cut by the label or by what holds it, up to the scroll view that it moves in.
QString cutText(const Label* label, const Window* window)
{
    if (label->isCut())
        return quoted(label) + " does not fit its label (" + describe(label) + ")";
    if (label->drawnFontSize() < smallestFontSize)
        return quoted(label) + QString(" is drawn too small to read, at %1 px").arg(label->drawnFontSize());
    const QRectF text = onWindow(label, characters(label), window);
    for (const View* above = label->superview(); above; above = above->superview()) {
        const QRectF edges = onWindow(above, above->rect(), window);
        if (const auto* box = dynamic_cast<const ScrollingText*>(above)) {
            if (!holds(edges, text) && !box->isIndicatorShown())
                return quoted(label) + " goes on out of sight with no sign of it";
            return {};
        }
        if (dynamic_cast<const ScrollView*>(above))
            return {};
        if (!holds(edges, text))
            return quoted(label) + " is cut by the edge of " + describe(above);
    }
    return {};
}

} // namespace

QStringList unreadableTexts(Window* window)
{
    QList<View*> views = window->reachableViews(); // front to back
    views.removeIf([&](const View* view) { return visiblePart(view, window).isEmpty(); });
    QStringList found;
    for (qsizetype index = 0; index < views.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(views[index]);
        if (!label || label->text().trimmed().isEmpty() || label->textColor().alpha() == 0)
            continue;
        if (const QString cut = cutText(label, window); !cut.isEmpty())
            found << cut;
        const QRectF text = onWindow(label, characters(label), window) & visiblePart(label, window);
        if (const QString cover = coverOf(label, views, index, text, window); !cover.isEmpty())
            found << quoted(label) + cover;
    }
    return found;
}
