#pragma once

#include "platform/Views.h"
#include "ui/SwipeLoadListView.h"

class InvestRecodHistoryViewDelegate : public Listener {
public:
    /// Answer with `setDataArray`, which ends the load.
    virtual void requestInvestRecodHistory(qint64 page) = 0;
    virtual void scrollViewBeginDrag(ScrollView* table) = 0;
};

/// Records as a grid of text under column headings. It loads more on a pull-up.
class InvestRecordTableView : public View, private SwipeLoadListViewDelegate {
public:
    struct Column {
        QString heading;
        int width = 0;
    };

    InvestRecordTableView();

    void setTitleArray(const QList<Column>& columns);
    /// Replaces the grid: one list for each column, from the top row down.
    void setDataArray(const QList<QStringList>& columns);
    /// The dimmed look.
    void setIfShowBackgroundView(bool dimmed);
    /// Adds the tip area at the bottom, or else the waiting image. Either gets out of the way of a drag.
    void setIfShowBtn(bool showsTipArea);

    Guarded<InvestRecodHistoryViewDelegate> delegate;
    /// The last page asked for.
    qint64 page = 1;
    SwipeLoadListView* contentTableView = nullptr;
    // For the owner to fill; null until `setIfShowBtn` has made them.
    View* tipView = nullptr;
    ImageView* waitingReturntipView = nullptr;

private:
    TableCell* cellFor(int row);
    void clearTheWay(bool isDragging);

    void pullingTableViewDidStartRefreshing(SwipeLoadListView* table) override;
    void pullingTableViewDidStartLoading(SwipeLoadListView* table) override;

    View* m_topBand;
    View* m_titleRow;
    QList<Column> titleArray;
    QList<QStringList> dataArray;
    bool ifShowBackgroundView = false;
};
