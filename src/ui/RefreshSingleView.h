#pragma once

#include "ui/SwipeLoadListView.h"

/// The paged list that needs no pull-up: its footer follows the last row, asks for the next page as soon as it is
/// scrolled into view, and goes away with the last page. Its rows are kept by a Pager.
class RefreshSingleView : public SwipeLoadListView {
public:
    RefreshSingleView();

    void hiddenHeaderRefresh(bool hidesHeader, bool hidesFooter);

protected:
    void didEndDragging() override;
    void contentSizeChanged() override;
    void footerPulled(qreal distance) override;
    qreal placeFooter() override;

private:
    qreal m_lastDistance = 0;
    bool m_isInDrag = false;
    /// A load that brought nothing waits for the next drag, or a failing service would be asked at every step.
    bool m_mayLoad = true;
};
