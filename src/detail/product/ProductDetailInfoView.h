/*
 * Declares a tabbed page that is the delegate of its four pages and of its title strip at once.
 * Sideways swipes reported by the insurance page become a change of tab, while downward swipes and
 * requests for pictures or bids go on to the host through ProductDetailViewDelegate.
 */
#pragma once

#include "detail/pages/InestRecordView.h"
#include "detail/pages/PrjBaseInfoView.h"
#include "detail/pages/RepaylistView.h"
#include "detail/product/SafeGuaranteeView.h"
#include "ui/CycleCarouslView.h"

class ProductDetailViewDelegate : public Listener {
public:
    /// The user wants the upper page back.
    virtual void headTableRefReshBlock() = 0;
    virtual void imagbtnselect(int index, const QList<CaiLiaoModel>& documents) = 0;
    /// A page of bids is wanted.
    virtual void NowpagereloadData(const Params& page) = 0;
};

/// The title of one tab.
class ProductDetailBreifCell : public Label {
public:
    explicit ProductDetailBreifCell(const QString& title);

    void setCellSelected(bool selected);
    QAccessible::Role role() const override { return QAccessible::PageTab; }

private:
    View* m_selectionBar;
};

/// The lower page of the product detail: four tabs over their pages. The host fills the pages, but for the insurance
/// page, which loads itself.
class ProductDetailInfoView : public View,
                              public PrjBaseDelegat,
                              public SafeGuaranteeViewDelegate,
                              public RepayDelegat,
                              public InestRecordDelegat,
                              public CycleCarouslViewDelegate {
public:
    // The values are positions from left to right: turnTo multiplies them by the screen's width,
    // and select receives them as the page number of the scroll view.
    enum Tab { Information, Insurance, Plan, Bids };

    ProductDetailInfoView();

    void imagbtnselect(int index, const QList<CaiLiaoModel>& documents) override;
    void NowpagereloadData(const Params& page) override;
    // Counted from the insurance page at 1: a swipe to the left goes on to Plan at 2, one to the
    // right goes back to Information at 0.
    void leftSwipe() override { turnTo(Plan); }
    void rightSwipe() override { turnTo(Information); }
    void downSwipe() override { headRefresh(); }
    void downSwipe1() override { headRefresh(); }
    void downSwipe2() override { headRefresh(); }
    void downSwipe3() override { headRefresh(); }
    View* cycleCarouslViewCellForItemAtIndex(CycleCarouslView*, int index) override;
    void cycleCarouslViewDidSelectItemAtIndex(CycleCarouslView*, int index) override { turnTo(index); }

    ScrollView* const contentScroll;
    PrjBaseInfoView* const productBaseView;
    SafeGuaranteeView* const safeView;
    RepaylistView* const repayListView;
    InestRecordView* const investRecordView;
    Guarded<ProductDetailViewDelegate> delegate;

private:
    void turnTo(int tab);
    void select(int tab);
    void headRefresh();

    const QStringList m_headerTitleList{"项目信息", "安全保障", "回款计划", "投资记录"};
    CycleCarouslView* m_headerItemView = nullptr;
    // The first page counts as selected from the start, so selecting it again does nothing until
    // another tab has been chosen.
    int m_selectRow = Information;
};
