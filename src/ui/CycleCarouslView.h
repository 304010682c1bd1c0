#pragma once

#include "platform/ImageView.h"
#include "platform/PageControl.h"
#include "platform/ScrollView.h"
#include "ui/CycleCarouslViewManager.h"

class CycleCarouslView;

/// An index is the cell's place in the strip: with the loop it runs to ten times the number of items.
class CycleCarouslViewDelegate : public Listener {
public:
    virtual void cycleCarouslViewDidSelectItemAtIndex(CycleCarouslView*, int /*index*/) { }
    /// A new view, which the carousel sizes and owns; null for the usual picture cell.
    virtual View* cycleCarouslViewCellForItemAtIndex(CycleCarouslView*, int /*index*/) { return nullptr; }
};

/// The usual cell: one picture.
class CycleCarouslCell : public ImageView { };

/// A horizontal strip of equal cells, of which only those in view exist. It can move on by itself.
class CycleCarouslView : public View {
public:
    CycleCarouslView();

    /// Set the listener first if it makes the cells.
    void reloadCarouslView(const CycleCarouslViewManager& manager);
    /// Makes the cells again.
    void reloadData();
    int totalItemCnt() const { return itemCount() * (m_settings.infiniteLoop ? 10 : 1); }
    /// Null for a cell that is out of view.
    View* cellAt(int index) const { return m_cells.value(index); }
    /// Null where there is none.
    PageControl* pageControl() const { return m_pageControl; }

    Guarded<CycleCarouslViewDelegate> delegate;
    ScrollView* const mainView;

protected:
    void layoutSubviews() override;

private:
    int itemCount() const;
    void showVisibleCells();
    View* makeCell(int index);
    void layoutPageControl();
    void setupTimer();
    void autoScrollCarousl();

    CycleCarouslViewManager m_settings;
    QMap<int, View*> m_cells;
    PageControl* m_pageControl = nullptr;
    /// Zero once the automatic scrolling has been stopped.
    Duration m_period = 3s;
    Timer m_timer;
};
