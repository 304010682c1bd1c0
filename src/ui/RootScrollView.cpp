/*
 * Shows pages side by side, each as wide as the pager, and keeps a TopScrollView strip in step
 * with them. A drag records where it began; when scrolling ends, pageSettled works out the channel
 * from the page, moves the strip and then tells the delegate. Selecting an index from code ends in
 * pageSettled too. The strip is optional, and a pager without one still reports to its delegate.
 */
#include "ui/RootScrollView.h"

#include "platform/Views.h"
#include "ui/Globle.h"
#include "ui/SharedView.h"

RootScrollView::RootScrollView(const QRectF& frame)
{
    setFrame(frame);
    isPagingEnabled = true;
    bounces = false;
    onBeginDragging = [this] {
        m_userContentOffsetX = contentOffset().x();
        m_wasDragged = true;
    };
    onEndScrolling = [this] {
        // Scrolling that code started leaves the flag false, so it is not reported from here.
        if (std::exchange(m_wasDragged, false))
            pageSettled(currentPage(), m_userContentOffsetX < contentOffset().x());
    };
}

RootScrollView::RootScrollView(const QRectF& frame, const QList<View*>& viewArray)
    : RootScrollView(frame)
{
    isScrollEnabled = false;
    setPages(viewArray);
}

RootScrollView* RootScrollView::shareInstance()
{
    return sharedView<RootScrollView>([] {
        return new RootScrollView({0, 44, screenWidth(), Globle::shareInstance().globleHeight - 44});
    });
}

void RootScrollView::setTopScrollView(TopScrollView* strip)
{
    m_topScrollView = strip;
    strip->m_rootScrollView = this;
}

void RootScrollView::setPages(const QList<View*>& views)
{
    // Views that are also in the new list stay, since they are only placed again below.
    for (View* old : subviews()) {
        if (!views.contains(old))
            old->remove();
    }
    const QSizeF page = frame().size();
    for (int index = 0; index < views.size(); ++index) {
        const qreal height = views[index]->frame().height();
        addSubview(views[index]);
        // In a pager 320 wide, the page at index 2 starts at x 640.
        views[index]->setFrame(index * page.width(), 0, page.width(), height > 0 ? height : page.height());
    }
    setContentSize({page.width() * views.size(), page.height()});
}

void RootScrollView::setRootViews(const QList<View*>& views, int index)
{
    setPages(views);
    // value() gives null for an index outside the list, which leads back to the first page.
    setContentOffset({views.value(index) ? index * frame().width() : 0, 0}, true);
}

void RootScrollView::setViewArray(const QRectF& frame, const QList<View*>& viewArray)
{
    setFrame(frame);
    // Overwrites the heights the views came with, which setPages would otherwise keep.
    for (View* view : viewArray)
        view->setFrame(bounds());
    setPages(viewArray);
    setContentOffset({});
    if (topScrollView())
        topScrollView()->setContentOffset({});
}

void RootScrollView::initWithViews(const QStringList& viewNameArray)
{
    QList<View*> labels;
    for (const QString& name : viewNameArray)
        labels << new Label(name, boldFont(50), Qt::black, Qt::AlignHCenter);
    setViewArray(frame(), labels);
}

void RootScrollView::setTopScrollViewButtonAndRootScrollViewIndex(int index)
{
    if (index < 0 || index >= subviews().size())
        return;
    // Has to be read before showPage moves the offset.
    const bool moves = index != currentPage();
    showPage(index);
    pageSettled(index, moves && m_userContentOffsetX < contentOffset().x());
}

// After a drag, isLeftScroll means that the offset has grown, so the pager went towards a higher
// index.
void RootScrollView::pageSettled(int index, bool isLeftScroll)
{
    TopScrollView* strip = topScrollView();
    const int channelID = TopScrollView::firstChannelID + index;
    if (const Button* button = strip ? strip->buttonWithID(channelID) : nullptr) {
        const QRectF box = button->frame();
        // How far the button reaches past the strip's width: a right edge of 400 in a strip 320
        // wide gives 80.
        const qreal beyond = box.right() - strip->frame().width();
        strip->followPager(channelID);
        if (beyond > 0) {
            // Going towards a lower index, index 5 with 80 beyond gives max(325, 80), so the strip
            // glides to 325.
            strip->glideToX(isLeftScroll ? box.x() : std::max(index * 65.0, beyond));
        } else if (!isLeftScroll) {
            strip->glideToX(0);
            applyBackRule();
        } else if (beyond < 0) {
            strip->glideToX(0);
        }
    }
    doScrollDelegate();
}

// Needs a strip; pageSettled calls it only after finding a button on one.
void RootScrollView::applyBackRule()
{
    const TopScrollView* strip = topScrollView();
    if (strip->status() != "2" || strip->userSelectedChannelID() != strip->scrollViewSelectedChannelID())
        return;
    // Only while the pager is on the top screen, so that no other screen is ever closed.
    for (ViewController* screen = appWindow()->topViewController(); screen; screen = screen->parentViewController()) {
        // Climbs from the window's top screen through its parents, and pops the first that is on
        // top of its own stack and contains this pager.
        const NavigationController* stack = screen->navigationController();
        if (stack && stack->topViewController() == screen && screen->view()->isAncestorOf(this))
            return screen->pop();
    }
}

void RootScrollView::doScrollDelegate()
{
    if (parentDelegate)
        parentDelegate->scrollViewDidEndDecelerating(this);
}
