#pragma once

#include "platform/View.h"

/// Scrolls its subviews by drag, wheel and touchpad. They are placed in the content's coordinates, and may lie outside
/// it (a refresh header above y = 0). Pins to the parent measure the visible size, so `fillX()` is the usual width.
///
/// A run of wheel events counts as one drag, with the same callbacks.
class ScrollView : public View {
public:
    QPointF contentOffset() const { return boundsOrigin(); }
    void setContentOffset(QPointF offset, bool animated = false);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(QSizeF size);
    /// Keeps the content as high as it takes to hold a view inside it.
    void setContentEnd(View* last, qreal margin = 0);
    QMarginsF contentInset() const { return m_inset; }
    /// Room to scroll beyond the content. Content that is left out of place glides back.
    void setContentInset(const QMarginsF& inset);
    /// The range of the offset at rest.
    QRectF offsetRange() const;

    bool isDragging() const { return m_isDragging; }
    /// The page that is nearest, with `isPagingEnabled`.
    int currentPage() const;

    bool isScrollEnabled = true;
    bool isPagingEnabled = false;
    bool bounces = true;
    /// Lets content that fits be pulled all the same.
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool showsScrollIndicator = true;
    /// Shows the indicator whenever there is more to see, not only while scrolling: for a box of text that would
    /// otherwise look complete.
    void setKeepsIndicatorShown(bool keeps);
    bool isIndicatorShown() const;

    Action onScroll;
    Action onBeginDragging;
    /// The finger has lifted; the offset is still where it left it.
    Action onEndDragging;
    /// The content has come to rest after a drag or an animated `setContentOffset`.
    Action onEndScrolling;

    bool touchBegan(QPointF) override;
    void touchEnded() override;
    bool acceptsDrag(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;
    bool wheelTurned(QPointF delta) override;

protected:
    // For subclasses, which leave the callbacks to the view's owner.
    virtual void didScroll() { }
    virtual void didEndDragging() { }
    virtual void contentSizeChanged() { }
    /// Where a drag that would glide to `natural` comes to rest.
    virtual QPointF restingOffset(QPointF natural) const;
    void layoutSubviews() override;

private:
    bool canScroll(QPointF fingerMove) const;
    void beginDragging(bool isHorizontal);
    void endDragging(QPointF velocity);
    void followFinger(QPointF translation);
    void moveTo(QPointF offset);
    void glideTo(QPointF offset, Duration duration);
    void returnIntoRange(bool animated);
    QPointF clamped(QPointF offset) const;
    void flashIndicator();
    /// Places the indicator for the offset; false when there is nothing to scroll.
    bool placeIndicator();

    QSizeF m_contentSize{0, 0};
    QMarginsF m_inset;
    bool m_isDragging = false;
    bool m_isHorizontal = false;
    bool m_isCoasting = false;
    QPointF m_dragStart;
    QPointF m_wheelTranslation;
    Timer m_wheelEnd;
    Animation m_glide;
    QPointF m_glideTarget;
    View* m_contentEnd = nullptr;
    View* m_indicator = nullptr;
    Timer m_indicatorEnd;
    bool m_keepsIndicator = false;
};
