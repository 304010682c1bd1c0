#include "platform/TouchRouter.h"

#include "platform/Environment.h"
#include "platform/Window.h"

#include <QKeyEvent>

namespace {

constexpr qreal dragThreshold = 8;
constexpr qreal tapReach = 40;
constexpr Duration velocityWindow = 100ms;

bool isUnder(const View* view, const QWidget* window, QPointF position)
{
    if (!view || view->window() != window || !view->isVisible() || !view->isEnabled())
        return false;
    const qreal margin = view->touchMargin + dragThreshold;
    return QRectF(view->rect()).adjusted(-margin, -margin, margin, margin).contains(view->mapFrom(window, position));
}

} // namespace

TouchRouter::TouchRouter(Window* window)
    : m_window(window)
{
}

void TouchRouter::hold(QObject* owner, bool hold)
{
    m_holders.removeAll(owner);
    if (!hold)
        return;
    m_holders << owner;
    cancelTap();
}

bool TouchRouter::isHeld()
{
    m_holders.removeAll(nullptr);
    return !m_holders.isEmpty();
}

bool TouchRouter::eventFilter(QObject*, QEvent* event)
{
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mouse()->button() != Qt::LeftButton || press(mouse()->position());
    case QEvent::MouseButtonDblClick: // follows a second press, which has been handled
        return !m_isNative;
    case QEvent::MouseMove:
        return !m_touched.isEmpty() && move(mouse()->position());
    case QEvent::MouseButtonRelease:
        return mouse()->button() != Qt::LeftButton || release(mouse()->position());
    case QEvent::Wheel:
        return wheel(*static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
        return key(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

QList<QPointer<View>> TouchRouter::viewsAt(QPointF position) const
{
    QList<QPointer<View>> views;
    for (View* view = m_window->hitTest(position); view; view = view->superview())
        views << view;
    return views;
}

bool TouchRouter::press(QPointF position)
{
    cancelTap();
    m_touched = isHeld() ? QList<QPointer<View>>() : viewsAt(position);
    m_dragged = nullptr;
    m_hasMoved = false;
    m_start = position;
    m_trail = {{env().clock->elapsed(), position}};

    bool isSpent = false;
    for (const QPointer<View>& view : m_touched)
        isSpent |= view && view->window() == m_window && view->touchBegan(view->mapFrom(m_window, position));
    const View* hit = m_touched.value(0);
    m_isNative = !isSpent && hit && hit->isEnabled() && hit->nativeInput();
    if (m_isNative)
        clearWayTo(hit, position);
    if (isSpent || m_isNative)
        return isSpent;

    const auto taker = std::ranges::find_if(m_touched, [](View* view) { return view && view->wantsTap(); });
    if (taker != m_touched.end() && (*taker)->isEnabled()) {
        m_tapped = *taker;
        m_tapped->setPressed(true);
    }
    return true;
}

// Qt hands the event to the front-most widget, even one that lets touches through.
void TouchRouter::clearWayTo(const View* target, QPointF position)
{
    for (const QPointer<QWidget>& widget : std::exchange(m_bypassed, {})) {
        if (widget)
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    while (QWidget* front = m_window->childAt(position.toPoint())) {
        if (target->isAncestorOf(front) || front->isAncestorOf(target))
            break;
        front->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_bypassed << front;
    }
}

bool TouchRouter::move(QPointF position)
{
    m_trail << std::pair(env().clock->elapsed(), position);
    while (m_trail.size() > 1 && m_trail.last().first - m_trail.first().first > velocityWindow)
        m_trail.removeFirst();

    if (!m_hasMoved && (position - m_start).manhattanLength() > dragThreshold) {
        m_hasMoved = true;
        for (const QPointer<View>& view : m_touched) {
            if (view && view->window() == m_window && view->isEnabled() && view->acceptsDrag(dragFor(view, position))) {
                m_dragged = view;
                cancelTap();
                break;
            }
        }
    }
    // A swipe that nothing follows is no tap either.
    if ((position - m_start).manhattanLength() > tapReach)
        cancelTap();
    if (m_dragged)
        m_dragged->dragMoved(dragFor(m_dragged, position));
    else if (m_tapped)
        m_tapped->setPressed(isUnder(m_tapped, m_window, position));
    return !m_isNative || m_dragged;
}

bool TouchRouter::release(QPointF position)
{
    if (m_touched.isEmpty())
        return true;
    move(position);
    const QPointer<View> tapped = m_tapped;
    cancelTap();
    if (const QPointer<View> dragged = std::exchange(m_dragged, nullptr)) {
        dragged->dragEnded(dragFor(dragged, position));
    } else if (isUnder(tapped, m_window, position)) {
        // A dialog may have come up over the control while the finger was down.
        if (viewsAt(m_start).contains(tapped))
            tapped->tapped(tapped->mapFrom(m_window, position));
    }
    for (const QPointer<View>& view : std::exchange(m_touched, {})) {
        if (view)
            view->touchEnded();
    }
    return !m_isNative;
}

void TouchRouter::cancelTap()
{
    if (const QPointer<View> view = std::exchange(m_tapped, nullptr))
        view->setPressed(false);
}

Drag TouchRouter::dragFor(const View* view, QPointF position) const
{
    const std::chrono::duration<qreal> time = m_trail.last().first - m_trail.first().first;
    return {view->window() == m_window ? view->mapFrom(m_window, position) : position, position - m_start,
            time > 0s ? (position - m_trail.first().second) / time.count() : QPointF()};
}

bool TouchRouter::wheel(const QWheelEvent& event)
{
    const QPointF delta = event.pixelDelta().isNull() ? QPointF(event.angleDelta()) / 2 : QPointF(event.pixelDelta());
    if (isHeld())
        return true;
    for (const QPointer<View>& view : viewsAt(event.position())) {
        if (!delta.isNull() && view->wheelTurned(delta))
            return true;
        if (view->role() == QAccessible::Document) {
            clearWayTo(view, event.position());
            return false;
        }
    }
    return true;
}

bool TouchRouter::key(const QKeyEvent& event)
{
    if (isHeld())
        return true;
    const QList<View*> views = m_window->reachableViews();
    const QWidget* focus = m_window->focusWidget();
    const auto typedInto = std::ranges::find_if(
        views, [focus](View* view) { return view->nativeInput() && view->nativeInput()->isAncestorOf(focus); });
    if (typedInto != views.end() && !(*typedInto)->usesKeypad())
        return (*typedInto)->keyPressed(event);

    const QList<QPointer<View>> offered(views.begin(), views.end());
    return std::ranges::any_of(offered,
                               [&](View* view) { return view && view->isEnabled() && view->keyPressed(event); })
        || typedInto == views.end();
}
