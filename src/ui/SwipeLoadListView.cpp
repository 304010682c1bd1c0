/*
 * Adds pull-to-refresh and pull-to-load to a table. didScroll hands the pull distance to arm,
 * which marks the header or footer as Armed, and letting go turns an Armed end into a Loading one
 * and calls pullingDelegate. Loading lasts until tableViewDidFinishedLoadingWithMessage is called,
 * and pulls are ignored in the meantime. updateEnds derives frames and insets from these states,
 * so it has to follow a change of them. Subclasses adapt the footer through placeFooter and
 * footerPulled.
 */
#include "ui/SwipeLoadListView.h"

#include "platform/Label.h"

namespace {

using State = LoadingView::State;

constexpr qreal messageHeight = 20;
constexpr Duration messageSlide = 400ms;
constexpr Duration messagePause = 1200ms;

} // namespace

SwipeLoadListView::SwipeLoadListView(SwipeLoadListViewDelegate* delegate, Style style)
    : TableView(style)
    , headerView(add<LoadingView>(true))
    , footerView(add<LoadingView>(false))
    , pullingDelegate(delegate)
{
}

void SwipeLoadListView::setReachedTheEnd(bool reached)
{
    m_reachedTheEnd = reached;
    // A running load keeps its state; the end of the load then picks End or Normal from
    // m_reachedTheEnd.
    if (!footerView->isLoading())
        footerView->setState(reached ? State::End : State::Normal);
    updateEnds();
}

void SwipeLoadListView::setHeaderOnly(bool headerOnly)
{
    m_isHeaderOnly = headerOnly;
    updateEnds();
}

void SwipeLoadListView::setFooterOnly(bool footerOnly)
{
    m_isFooterOnly = footerOnly;
    updateEnds();
}

void SwipeLoadListView::layoutSubviews()
{
    TableView::layoutSubviews();
    updateEnds();
    placeMessage();
}

void SwipeLoadListView::contentSizeChanged()
{
    updateEnds();
    // startLoading sets the flag and startRefreshing clears it, so a refresh does not scroll on.
    // The exchange uses it up at the first change of size.
    if (autoScrollToNextPage && std::exchange(m_isFooterInAction, false))
        scrollToNextPage();
}

void SwipeLoadListView::updateEnds()
{
    headerView->setFrame(bounds().translated(0, -frame().height()));
    headerView->setVisible(!m_isFooterOnly);
    const QMarginsF inset(0, headerView->isLoading() ? pullDistance : 0, 0, placeFooter());
    if (inset != contentInset())
        setContentInset(inset);
}

qreal SwipeLoadListView::placeFooter()
{
    // A short list has its footer below the frame, not right after the rows: content of 400 in a
    // frame of 600 puts it at 600. While loading, the inset is then 200 plus pullDistance.
    const qreal top = std::max(contentSize().height(), frame().height());
    footerView->setFrame(bounds().translated(0, top));
    footerView->setVisible(!m_isHeaderOnly);
    return footerView->isLoading() ? top - contentSize().height() + pullDistance : 0;
}

void SwipeLoadListView::didScroll()
{
    TableView::didScroll();
    placeMessage();
    // arm would otherwise overwrite the Loading state.
    if (isLoading())
        return;
    const qreal y = contentOffset().y();
    if (!m_isFooterOnly)
        arm(headerView, -y);
    // The distance is how far the visible bottom has passed the content: y 450, a frame of 600 and
    // content of 1000 give 50. At or above the top it counts as 0, or the blank space under a
    // short list would pass for a pull.
    if (hasMorePages())
        footerPulled(y > 0 ? y + frame().height() - contentSize().height() : 0);
}

void SwipeLoadListView::footerPulled(qreal distance)
{
    arm(footerView, distance);
}

void SwipeLoadListView::arm(LoadingView* view, qreal distance)
{
    // Arming needs a finger on the table, so momentum alone cannot do it, while falling back below
    // the distance disarms at any time. At exactly pullDistance the state stays as it was.
    if (distance < pullDistance)
        view->setState(State::Normal);
    else if (distance > pullDistance && isDragging())
        view->setState(State::Armed);
}

void SwipeLoadListView::didEndDragging()
{
    if (isLoading())
        return;
    if (headerView->state() == State::Armed)
        startRefreshing();
    else if (footerView->state() == State::Armed && hasMorePages())
        startLoading();
}

void SwipeLoadListView::startRefreshing()
{
    m_isFooterInAction = false;
    headerView->setState(State::Loading);
    updateEnds();
    // Called last, so that a delegate that finishes at once finds the Loading state that the
    // finishing method requires.
    if (pullingDelegate)
        pullingDelegate->pullingTableViewDidStartRefreshing(this);
}

void SwipeLoadListView::startLoading()
{
    m_isFooterInAction = true;
    footerView->setState(State::Loading);
    updateEnds();
    if (pullingDelegate)
        pullingDelegate->pullingTableViewDidStartLoading(this);
}

void SwipeLoadListView::launchRefreshing()
{
    if (isLoading() || m_isFooterOnly)
        return;
    setContentOffset({});
    // Nobody is dragging, so arm would not arm the header; the refresh is started directly once
    // the header has slid into view. The second isLoading() check covers a load that began during
    // the animation.
    m_scroll.start(
        180ms,
        [this](qreal t) {
            setContentOffset({0, -pullDistance * t});
        },
        [this] { isLoading() ? void() : startRefreshing(); });
}

void SwipeLoadListView::tableViewDidFinishedLoadingWithMessage(const QString& message)
{
    if (!isLoading())
        return;
    // Has to be read before the header's state is reset. The message waits this long after the
    // insets change.
    const Duration retreat = headerView->isLoading() ? 360ms : 180ms;
    headerView->setState(State::Normal);
    footerView->setState(m_reachedTheEnd ? State::End : State::Normal);
    updateEnds();
    if (!message.isEmpty())
        after(this, retreat, [this, message] { flashMessage(message); });
}

void SwipeLoadListView::scrollToNextPage()
{
    const qreal from = contentOffset().y();
    const auto step = [this, from, to = from + frame().height()](qreal t) {
        // Worked out at each step, as the content may change meanwhile. From 500 in a frame of 600
        // the goal is 1100, but content of 1500 stops it at 900. A drag takes precedence over the
        // animation.
        const qreal end = std::max(contentSize().height() - frame().height(), 0.0);
        if (!isDragging())
            setContentOffset({0, interpolated(from, std::min(to, end), t)});
    };
    m_scroll.start(700ms, step, {}, QEasingCurve::OutQuad);
}

void SwipeLoadListView::flashMessage(const QString& message)
{
    if (NOShowMessage)
        return;
    // A message that arrives while another is up reuses its label.
    if (!m_message) {
        m_message = new Label("", 14, Qt::black, Qt::AlignHCenter);
        m_message->setBackgroundColor({0xFF, 0x80, 0x00});
        m_message->level = Level::Alert; // over the section headers
        addSubview(m_message);
    }
    m_message->setText(message);
    placeMessage();
    m_message->setTranslation({});
    m_message->animateTranslation({0, messageHeight}, messageSlide);
    m_messageTimer.start(messageSlide + messagePause, [this] {
        // Clears the pointer before the label goes, so placeMessage stops moving it and the next
        // message makes a new one.
        m_message->animateTranslation({}, messageSlide, [this] { std::exchange(m_message, nullptr)->remove(); });
    });
}

void SwipeLoadListView::placeMessage()
{
    // Follows the scrolling just above the visible top, from where the translation by
    // messageHeight brings it into view.
    if (m_message)
        m_message->setFrame(0, contentOffset().y() - messageHeight, frame().width(), messageHeight);
}
