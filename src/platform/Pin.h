#pragma once

#include <QPointer>
#include <QSizeF>

#include <array>
#include <optional>

class View;

/// A line or a length of a view, for another view to follow: `title->bottomEdge() + 8`, `card->widthAnchor() / 2`.
struct Anchor {
    enum Kind { Start, Center, End, Length };

    Anchor operator+(qreal more) const { return {view, axis, kind, factor, offset + more}; }
    Anchor operator-(qreal less) const { return *this + -less; }
    Anchor operator*(qreal times) const { return {view, axis, kind, factor * times, offset * times}; }
    Anchor operator/(qreal parts) const { return *this * (1 / parts); }

    /// Null for a plain number, which is then in `offset`.
    QPointer<QObject> view;
    Qt::Orientation axis = Qt::Horizontal;
    Kind kind = Start;
    qreal factor = 1;
    qreal offset = 0;
};

/// What places a view along one axis, by Anchor::Kind.
using AxisRules = std::array<std::optional<Anchor>, 4>;

/// Places a view by rules that keep holding as the things around it move:
///
///     title->pin().top(12).fillX(16).height(20);
///     icon->pin().size(18, 18).left(16).centerYOn(title);
///     text->pin().below(title, 8).fillX(16);   // as high as its text needs
///     card->pin().fillX(8).wrap(text, 12);     // as high as its content
///
/// A number is a distance from the same edge of the parent. Each axis takes two rules; with fewer, the view has its
/// natural size. A rule replaces the one of its kind, and a third rule replaces the one that it contradicts.
/// Rules take effect at once, and a hidden view keeps its place.
class Pin {
public:
    explicit Pin(View* view)
        : m_view(view)
    {
    }

    Pin& left(qreal inset = 0) { return left(fixed(inset)); }
    Pin& right(qreal inset = 0) { return right(fixed(-inset)); }
    Pin& top(qreal inset = 0) { return top(fixed(inset)); }
    Pin& bottom(qreal inset = 0) { return bottom(fixed(-inset)); }
    Pin& centerX(qreal shift = 0) { return centerX(fixed(shift)); }
    Pin& centerY(qreal shift = 0) { return centerY(fixed(shift)); }
    Pin& width(qreal length) { return width(fixed(length)); }
    Pin& height(qreal length) { return height(fixed(length)); }

    Pin& left(const Anchor& anchor) { return set(Qt::Horizontal, Anchor::Start, anchor); }
    Pin& right(const Anchor& anchor) { return set(Qt::Horizontal, Anchor::End, anchor); }
    Pin& top(const Anchor& anchor) { return set(Qt::Vertical, Anchor::Start, anchor); }
    Pin& bottom(const Anchor& anchor) { return set(Qt::Vertical, Anchor::End, anchor); }
    Pin& centerX(const Anchor& anchor) { return set(Qt::Horizontal, Anchor::Center, anchor); }
    Pin& centerY(const Anchor& anchor) { return set(Qt::Vertical, Anchor::Center, anchor); }
    /// A length; or an edge, which the view then reaches from its own start.
    Pin& width(const Anchor& anchor) { return set(Qt::Horizontal, Anchor::Length, anchor); }
    Pin& height(const Anchor& anchor) { return set(Qt::Vertical, Anchor::Length, anchor); }

    Pin& size(qreal w, qreal h) { return width(w).height(h); }
    Pin& size(QSizeF size) { return width(size.width()).height(size.height()); }
    Pin& center() { return centerX().centerY(); }
    Pin& fillX(qreal inset = 0);
    Pin& fillY(qreal inset = 0);
    Pin& fill(qreal inset = 0) { return fillX(inset).fillY(inset); }

    Pin& below(View* other, qreal gap = 0);
    Pin& above(View* other, qreal gap = 0);
    Pin& after(View* other, qreal gap = 0);
    Pin& before(View* other, qreal gap = 0);
    Pin& centerXOn(View* other);
    Pin& centerYOn(View* other);
    /// The same left and right, or top and bottom, as the other view.
    Pin& matchX(View* other);
    Pin& matchY(View* other);
    /// As high, or as wide, as it takes to hold a view inside it.
    Pin& wrap(View* last, qreal margin = 0);
    Pin& wrapX(View* last, qreal margin = 0);

    /// Forgets the rules of one axis.
    Pin& resetX();
    Pin& resetY();

private:
    static Anchor fixed(qreal value) { return {.offset = value}; }
    Pin& set(Qt::Orientation axis, Anchor::Kind kind, const Anchor& anchor);

    View* m_view;
};
