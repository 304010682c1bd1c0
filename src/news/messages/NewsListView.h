#pragma once

#include "news/models/NewsModle.h"
#include "ui/DropMenuOverlay.h"
#include "ui/Pager.h"

class NewsListViewDelegate : public Listener {
public:
    /// The list wants the page that these fields name.
    virtual void newsListViewRefreshDataWithRefrshType(const Params&) { }
    virtual void newsListViewCellDidSelectWithIndexPath(IndexPath) { }
};

/// The paged list of messages, under the menu that filters them by type.
class NewsListView : public View {
public:
    explicit NewsListView(NewsListViewDelegate* delegate);

    /// Empties the list and asks for the first page of that row's type.
    void menuChooseRow(int row);
    void navMenuViewShow(bool show);
    bool isMenuOpen() const { return m_popMenuView->isOpen(); }

    void newsListViewReloadDataWithDataArr(const Answer& answer, const QList<NewsModle>& rows,
                                           const NewsPageModel& pageData);
    void newsListViewReloadWithNoDataState(const Answer& answer) { m_pager.fail(answer); }
    const QList<NewsModle>& dataArray() const { return m_pager.rows(); }

private:
    Guarded<NewsListViewDelegate> newsDelegate;
    Pager<NewsModle> m_pager;
    DropMenuOverlay* m_popMenuView = nullptr;
    int m_selectedRow = 0;
};
