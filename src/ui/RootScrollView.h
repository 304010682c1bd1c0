#pragma once

#include "ui/TopScrollView.h"

class RootScrollViewDelegate : public Listener {
public:
    /// The page has changed; the strip's `scrollViewSelectedChannelID` tells to which.
    virtual void scrollViewDidEndDecelerating(RootScrollView* pager) = 0;
};

/// One screen-wide page for each channel of a TopScrollView.
///
/// The back rule: when the strip's status is "2", coming to rest on the channel that already was the user's closes the
/// screen.
class RootScrollView : public ScrollView {
public:
    /// A pager without pages, which the user may drag.
    explicit RootScrollView(const QRectF& frame);
    /// A pager that owns these pages and moves only with its strip.
    RootScrollView(const QRectF& frame, const QList<View*>& viewArray);
    static RootScrollView* shareInstance();

    TopScrollView* topScrollView() const { return static_cast<TopScrollView*>(m_topScrollView.data()); }
    /// Links the two both ways.
    void setTopScrollView(TopScrollView* strip);

    /// Replaces the pages, and glides to one of them. A page that has a height keeps it.
    void setRootViews(const QList<View*>& views, int index);
    /// Replaces the frame and the pages, and returns to the first.
    void setViewArray(const QRectF& frame, const QList<View*>& viewArray);
    /// Makes a placeholder page for each title.
    void initWithViews(const QStringList& viewNameArray);
    /// Selects a channel by code, and tells the listener.
    void setTopScrollViewButtonAndRootScrollViewIndex(int index);

    Guarded<RootScrollViewDelegate> parentDelegate;

private:
    friend class TopScrollView;

    void setPages(const QList<View*>& views);
    void showPage(int index) { setContentOffset({index * frame().width(), 0}); }
    void pageSettled(int index, bool isLeftScroll);
    void applyBackRule();
    void doScrollDelegate();

    QPointer<QObject> m_topScrollView;
    /// Where the last drag began.
    qreal m_userContentOffsetX = 0;
    bool m_wasDragged = false;
};
