/*
 * Turns drags, wheel events and glides into changes of the bounds origin, which is the scroll
 * offset. A drag runs from beginDragging() through followFinger() to endDragging(), which glides
 * to a resting place; a run of wheel events takes the same path, with a timer in place of the
 * lifted finger. Changes of offset go through moveTo(), so the callbacks and the indicator keep up
 * with them. m_isDragging holds back corrections of the offset during a drag, and m_isCoasting
 * marks the glide after it.
 */
#include "platform/ScrollView.h"

namespace {

/// The share of a pull beyond the end that the content follows.
constexpr qreal resistance = 0.5;
/// How long a flick would take to stop at its starting speed.
constexpr qreal coastSeconds = 0.3;
// The wheel reports no end of its own, so a pause this long ends the drag.
constexpr Duration wheelPause = 200ms;

} // namespace

QRectF ScrollView::offsetRange() const
{
    // With content 1000 high, a top inset of 20 and a frame of 600, the offset runs from -20 to
    // 400. Content that fits gives a range of no size, never a negative one, which keeps the
    // bounds in clamped() in order.
    const QSizeF beyond = (m_contentSize.grownBy(m_inset) - frame().size()).expandedTo({0, 0});
    return {{-m_inset.left(), -m_inset.top()}, beyond};
}

QPointF ScrollView::clamped(QPointF offset) const
{
    const QRectF range = offsetRange();
    return {std::clamp(offset.x(), range.left(), range.right()), std::clamp(offset.y(), range.top(), range.bottom())};
}

int ScrollView::currentPage() const
{
    // Pages lie along the width only if the content is wider than the frame. An offset of 500 at a
    // width of 320 is 1.56 pages, so page 2.
    const bool isWide = m_contentSize.width() > frame().width();
    const qreal length = isWide ? frame().width() : frame().height();
    return length > 0 ? qRound((isWide ? contentOffset().x() : contentOffset().y()) / length) : 0;
}

void ScrollView::setContentOffset(QPointF offset, bool animated)
{
    if (animated)
        return glideTo(offset, 300ms);
    m_glide.stop();
    // followFinger() counts from m_dragStart, so without this the next move would jump back.
    m_dragStart += offset - contentOffset(); // a drag under way goes on from the new place
    moveTo(offset);
}

void ScrollView::setContentSize(QSizeF size)
{
    if (std::exchange(m_contentSize, size) == size)
        return;
    // Subclasses hear of the new size before the offset is corrected for it.
    contentSizeChanged();
    returnIntoRange(false);
    if (m_keepsIndicator)
        setKeepsIndicatorShown(true);
}

void ScrollView::setContentEnd(View* last, qreal margin)
{
    if (!m_contentEnd) {
        // An empty view pinned below the last one serves as a marker: whenever it moves, its top
        // is the new content height. A width of 0 leaves only vertical scrolling. Later calls pin
        // the same marker to another view.
        m_contentEnd = add();
        m_contentEnd->onFrameChanged = [this] { setContentSize({0, m_contentEnd->frame().top()}); };
    }
    m_contentEnd->pin().below(last, margin);
}

void ScrollView::setContentInset(const QMarginsF& inset)
{
    m_inset = inset;
    returnIntoRange(isVisible());
}

void ScrollView::layoutSubviews()
{
    // The range depends on the frame's size, so a new layout can leave the offset outside it.
    returnIntoRange(false);
    if (m_keepsIndicator)
        setKeepsIndicatorShown(true);
}

void ScrollView::returnIntoRange(bool animated)
{
    // A running glide is judged by where it is going, not by where it is. If its goal is out of
    // range, it is sent to the nearest valid place instead of being cut off by a jump.
    const QPointF heading = m_glide.isRunning() ? m_glideTarget : contentOffset();
    if (m_isDragging || clamped(heading) == heading)
        return;
    if (animated || m_glide.isRunning())
        glideTo(clamped(heading), 300ms);
    else
        moveTo(clamped(heading));
}

void ScrollView::moveTo(QPointF offset)
{
    if (offset == contentOffset())
        return;
    setBoundsOrigin(offset);
    // The subclass comes first, then the owner's callback; both already see the new offset.
    didScroll();
    notify(onScroll);
    if (m_isDragging || m_isCoasting)
        flashIndicator();
    else if (m_keepsIndicator)
        setKeepsIndicatorShown(true);
    else if (m_indicator)
        m_indicator->hide();
}

void ScrollView::glideTo(QPointF offset, Duration duration)
{
    m_glideTarget = offset;
    const auto step = [this, from = contentOffset(), offset](qreal t) { moveTo(interpolated(from, offset, t)); };
    const auto done = [this] {
        m_isCoasting = false;
        notify(onEndScrolling);
    };
    // With no way to go, the glide still starts, with 0ms, because it is `done` that ends the
    // coasting and tells the owner.
    m_glide.start(offset == contentOffset() ? 0ms : duration, step, done, QEasingCurve::OutCubic);
}

void ScrollView::setKeepsIndicatorShown(bool keeps)
{
    m_keepsIndicator = keeps;
    // Also called to refresh an indicator that is kept: placeIndicator() runs only if `keeps` is
    // set, and when it finds nothing to show, an existing indicator is hidden.
    if (!(keeps && placeIndicator()) && m_indicator)
        m_indicator->hide();
}

bool ScrollView::isIndicatorShown() const
{
    return m_indicator && !m_indicator->isHidden();
}

bool ScrollView::placeIndicator()
{
    const QRectF range = offsetRange();
    if (!showsScrollIndicator || isPagingEnabled || range.height() <= 0)
        return false;
    if (!m_indicator) {
        m_indicator = new View(QColor(0, 0, 0, 90));
        m_indicator->level = Level::Cover;
        m_indicator->touches = Touches::None;
        m_indicator->setCornerRadius(1.5);
        addSubview(m_indicator);
    }
    const qreal height = frame().height();
    // The indicator's share of the frame is the frame's share of the whole: a frame of 600 with
    // 600 more to scroll gives 300. Long content stops shrinking it at 30.
    const qreal length = std::max(30.0, height * height / (height + range.height()));
    // Clamped, so that pulling beyond the end doesn't push the indicator out of the frame.
    const qreal share = (clamped(contentOffset()).y() - range.top()) / range.height();
    // The indicator is a subview and would scroll away with the content; adding the offset holds
    // it in the visible part.
    m_indicator->setFrame(frame().width() - 5, contentOffset().y() + (height - length) * share, 3, length);
    m_indicator->show();
    return true;
}

void ScrollView::flashIndicator()
{
    if (placeIndicator() && !m_keepsIndicator)
        m_indicatorEnd.start(500ms, [this] { m_indicator->hide(); });
}

bool ScrollView::canScroll(QPointF move) const
{
    // The larger direction decides, and a tie counts as vertical.
    const bool isHorizontal = std::abs(move.x()) > std::abs(move.y());
    const qreal room = isHorizontal ? offsetRange().width() : offsetRange().height();
    if (!isScrollEnabled)
        return false;
    if (bounces)
        return room > 0.5 || (isHorizontal ? alwaysBounceHorizontal : alwaysBounceVertical);
    // At its end, a view that does not bounce leaves the drag to the one around it.
    const QPointF along = isHorizontal ? QPointF(move.x(), 0) : QPointF(0, move.y());
    // `move` is the finger's, and the offset goes the other way. At offset 0, a finger moving down
    // by 10 asks for -10, which is clamped back to 0: no scrolling.
    return (clamped(contentOffset() - along) - contentOffset()).manhattanLength() > 0.01;
}

bool ScrollView::touchBegan(QPointF)
{
    // Catches a coasting glide with more than 8 still to go. m_isCoasting stays set, which tells
    // touchEnded() to finish the stopped glide if the touch didn't become a drag.
    const bool stopsGlide =
        m_isCoasting && m_glide.isRunning() && (m_glideTarget - contentOffset()).manhattanLength() > 8;
    if (stopsGlide)
        m_glide.stop();
    return stopsGlide;
}

void ScrollView::touchEnded()
{
    if (m_isCoasting && !m_glide.isRunning())
        glideTo(clamped(restingOffset(contentOffset())), 250ms);
}

bool ScrollView::acceptsDrag(const Drag& drag)
{
    if (!canScroll(drag.translation))
        return View::acceptsDrag(drag);
    // A wheel run may still be waiting for its pause, and its timer would end the finger's drag.
    m_wheelEnd.stop();
    beginDragging(drag.isHorizontal());
    return true;
}

void ScrollView::dragMoved(const Drag& drag)
{
    if (m_isDragging)
        followFinger(drag.translation);
}

void ScrollView::dragEnded(const Drag& drag)
{
    if (m_isDragging)
        endDragging(drag.velocity);
    else
        View::dragEnded(drag);
}

void ScrollView::beginDragging(bool isHorizontal)
{
    m_glide.stop();
    m_isDragging = true;
    m_isHorizontal = isHorizontal;
    const QPointF inside = clamped(contentOffset());
    // Undoes the resistance that followFinger() applies. Content caught at -50, with its top at 0,
    // starts the drag at -100, which shows as -50 again, so nothing jumps.
    m_dragStart = inside + (contentOffset() - inside) / resistance;
    notify(onBeginDragging);
}

void ScrollView::followFinger(QPointF translation)
{
    const QPointF wanted = m_dragStart - (m_isHorizontal ? QPointF(translation.x(), 0) : QPointF(0, translation.y()));
    const QPointF inside = clamped(wanted);
    // Beyond the range, only half of the pull shows: 100 too far moves the content by 50.
    moveTo(bounces ? inside + (wanted - inside) * resistance : inside);
}

void ScrollView::endDragging(QPointF velocity)
{
    // The callbacks may change the insets or start a glide of their own.
    didEndDragging();
    notify(onEndDragging);
    // Cleared only after the callbacks: an inset changed by them then starts no glide of its own,
    // and the resting place below takes the new inset into account.
    m_isDragging = false;
    if (m_glide.isRunning())
        return;
    // A flick at 1000 a second coasts 300 further, along the axis of the drag only.
    const QPointF coast = (m_isHorizontal ? QPointF(velocity.x(), 0) : QPointF(0, velocity.y())) * coastSeconds;
    const QPointF natural = contentOffset() - coast;
    const QPointF rest = clamped(restingOffset(natural));
    m_isCoasting = true;
    // A coast that an edge or a page changes gets less time than a free one.
    glideTo(rest, rest == natural ? 900ms : 350ms);
}

QPointF ScrollView::restingOffset(QPointF natural) const
{
    const qreal length = m_isHorizontal ? frame().width() : frame().height();
    if (!isPagingEnabled || length <= 0)
        return natural;
    // A sixth of a page is enough to turn it, and one drag turns one page at most.
    const qreal from = std::round((m_isHorizontal ? m_dragStart.x() : m_dragStart.y()) / length);
    const qreal moved = (m_isHorizontal ? natural.x() : natural.y()) / length - from;
    const qreal rest = (from + (std::abs(moved) > 1.0 / 6 ? std::copysign(1.0, moved) : 0)) * length;
    return m_isHorizontal ? QPointF(rest, natural.y()) : QPointF(natural.x(), rest);
}

bool ScrollView::wheelTurned(QPointF delta)
{
    // An active timer means a run under way, which goes on without asking canScroll() again.
    if (!m_wheelEnd.isActive()) {
        if (m_isDragging || !canScroll(delta))
            return false;
        beginDragging(std::abs(delta.x()) > std::abs(delta.y()));
        m_wheelTranslation = {};
    }
    m_wheelTranslation += delta;
    // Scrolling back to the top stops there; pulling beyond it takes a new turn of the wheel.
    const qreal toTop = m_dragStart.y() - offsetRange().top();
    if (toTop > 0.5)
        m_wheelTranslation.setY(std::min(m_wheelTranslation.y(), toTop));
    const QPointF wanted = m_dragStart - m_wheelTranslation;
    const QPointF beyond = clamped(wanted) - wanted;
    const qreal reach = bounces ? 300 : 0;
    // Takes off what goes more than 300 beyond the range, so that turning back shows at once. From
    // the top, 500 becomes 300, which the resistance shows as 150.
    m_wheelTranslation -=
        beyond - QPointF(std::clamp(beyond.x(), -reach, reach), std::clamp(beyond.y(), -reach, reach));
    // Each event puts the end off again. There is no velocity, so the content doesn't coast.
    m_wheelEnd.start(wheelPause, [this] { endDragging({}); });
    followFinger(m_wheelTranslation);
    return true;
}
