#pragma once

#include "platform/TableView.h"
#include "ui/LoadingView.h"

class SwipeLoadListView;

class SwipeLoadListViewDelegate : public Listener {
public:
    virtual void pullingTableViewDidStartRefreshing(SwipeLoadListView* table) = 0;
    virtual void pullingTableViewDidStartLoading(SwipeLoadListView*) { }
};

/// A table that refreshes when pulled down past its top and loads more when pulled up past its end, by drag or wheel.
/// It watches its own scrolling, so `onScroll` and the like stay free for the owner. A Pager does everything below
/// for a list that comes from the service page by page.
class SwipeLoadListView : public TableView {
public:
    /// How far a pull must go, and how much of the header or footer stays in view while it works.
    static constexpr qreal pullDistance = 60;

    explicit SwipeLoadListView(SwipeLoadListViewDelegate* delegate = nullptr, Style style = Style::Plain);

    /// Ends the running refresh or load, if there is one; the message then flashes at the top.
    void tableViewDidFinishedLoading() { tableViewDidFinishedLoadingWithMessage({}); }
    void tableViewDidFinishedLoadingWithMessage(const QString& message);
    bool isLoading() const { return headerView->isLoading() || footerView->isLoading(); }

    /// Refreshes as if the user had pulled.
    void launchRefreshing();
    void flashMessage(const QString& message);
    void scrollToNextPage();

    bool reachedTheEnd() const { return m_reachedTheEnd; }
    void setReachedTheEnd(bool reached);
    void setHeaderOnly(bool headerOnly);
    void setFooterOnly(bool footerOnly);

    LoadingView* const headerView;
    LoadingView* const footerView;
    Guarded<SwipeLoadListViewDelegate> pullingDelegate;
    /// Scrolls one screen on when the rows of a pull-up have arrived.
    bool autoScrollToNextPage = false;
    bool NOShowMessage = false;

protected:
    void didScroll() override;
    void didEndDragging() override;
    void contentSizeChanged() override;
    void layoutSubviews() override;

    /// The content has moved, and the view now reaches this far below the last row.
    virtual void footerPulled(qreal distance);
    /// Places the footer, and answers the room that it takes below the content.
    virtual qreal placeFooter();

    bool hasMorePages() const { return !m_reachedTheEnd && !m_isHeaderOnly; }
    void startLoading();

private:
    /// Arms the header or footer while a finger holds it beyond the pull distance.
    void arm(LoadingView* view, qreal distance);
    void startRefreshing();
    void updateEnds();
    void placeMessage();

    bool m_reachedTheEnd = false;
    bool m_isHeaderOnly = false;
    bool m_isFooterOnly = false;
    bool m_isFooterInAction = false;
    Label* m_message = nullptr;
    Timer m_messageTimer;
    Animation m_scroll;
};
