/*
 * Keeps at most two placement rules for each axis of a view and has the view placed after each new
 * one. The named methods only compute anchors and go through set(), which drops whatever
 * contradicts the new rule. Clearing an axis calls no place() by itself; the next rule does.
 */
#include "platform/Pin.h"

#include "platform/View.h"

Pin& Pin::set(Qt::Orientation axis, Anchor::Kind kind, const Anchor& anchor)
{
    AxisRules& rules = m_view->rulesFor(axis);
    auto& [start, center, end, length] = rules;
    if (kind == Anchor::Center) {
        start.reset();
        end.reset();
    } else if (kind != Anchor::Length) {
        center.reset();
    }
    rules[kind] = anchor;
    // Of three rules the newest stays: after left and right, width(50) drops right; after left and
    // width, right drops left.
    if (start && end && length)
        (kind == Anchor::End ? start : end).reset();
    m_view->place();
    return *this;
}

Pin& Pin::fillX(qreal inset)
{
    // Without the reset, a width set earlier would make right() drop the left that was just set.
    return resetX().left(inset).right(inset);
}

Pin& Pin::fillY(qreal inset)
{
    return resetY().top(inset).bottom(inset);
}

Pin& Pin::below(View* other, qreal gap)
{
    return top(other->bottomEdge() + gap);
}

Pin& Pin::above(View* other, qreal gap)
{
    return bottom(other->topEdge() - gap);
}

Pin& Pin::after(View* other, qreal gap)
{
    return left(other->rightEdge() + gap);
}

Pin& Pin::before(View* other, qreal gap)
{
    return right(other->leftEdge() - gap);
}

Pin& Pin::centerXOn(View* other)
{
    return centerX(other->centerXAnchor());
}

Pin& Pin::centerYOn(View* other)
{
    return centerY(other->centerYAnchor());
}

Pin& Pin::matchX(View* other)
{
    return resetX().left(other->leftEdge()).right(other->rightEdge());
}

Pin& Pin::matchY(View* other)
{
    return resetY().top(other->topEdge()).bottom(other->bottomEdge());
}

Pin& Pin::wrap(View* last, qreal margin)
{
    return height(last->bottomEdge() + margin);
}

Pin& Pin::wrapX(View* last, qreal margin)
{
    return width(last->rightEdge() + margin);
}

Pin& Pin::resetX()
{
    m_view->rulesFor(Qt::Horizontal) = {};
    return *this;
}

Pin& Pin::resetY()
{
    m_view->rulesFor(Qt::Vertical) = {};
    return *this;
}
