/*
 * Shows messages in a paged list that a drop-down menu filters by type. Choosing a row restarts
 * the pager with that type; the pager asks through the delegate, and the answer returns through
 * newsListViewReloadDataWithDataArr. The filter table supplies both the menu's titles and the
 * request's type values.
 */
#include "news/messages/NewsListView.h"

#include "Tools/Colors.h"
#include "news/messages/NewsListTableViewCell.h"
#include "ui/MessageNoDataAlterView.h"

namespace {

struct Filter {
    const char* title;
    const char* type;
};
constexpr Filter filters[] = {{"全部", "0"},      {"开标提醒", "31"}, {"投资成功", "1"},
                              {"到期提醒", "33"}, {"回款提醒", "34"}, {"活动奖励", "81"}};

} // namespace

NewsListView::NewsListView(NewsListViewDelegate* delegate)
    : newsDelegate(delegate)
{
    auto* newsListTable = add<SwipeLoadListView>();
    newsListTable->setBackgroundColor(Colors::grey(243));
    newsListTable->rowHeight = NewsListTableViewCell::rowHeight;
    newsListTable->didSelectRow = [this](IndexPath path) {
        if (newsDelegate)
            newsDelegate->newsListViewCellDidSelectWithIndexPath(path);
    };
    auto* nodataNoticeView = add<MessageNoDataAlterView>();
    m_popMenuView = add<DropMenuOverlay>();
    // This loop reaches only the views added so far, so a view added after it needs its own pins.
    for (View* view : subviews())
        view->pin().fill();

    m_pager.pageKey = "page";
    m_pager.attach(newsListTable, nodataNoticeView);
    m_pager.fillCells<NewsListTableViewCell>(&NewsListTableViewCell::NewsListTableViewCellAssignWithModel);
    m_pager.ask = [this](const Params& params) {
        if (newsDelegate)
            newsDelegate->newsListViewRefreshDataWithRefrshType(params);
    };
}

void NewsListView::navMenuViewShow(bool show)
{
    if (!show)
        return m_popMenuView->closeMenu();
    // The rows keep the order of the filter table, so the row the menu reports can be used
    // directly as an index into it.
    QList<PopMenuView::Row> rows;
    for (const Filter& filter : filters)
        rows << PopMenuView::Row{filter.title};
    m_popMenuView->open(rows, m_selectedRow, [this](int row) { menuChooseRow(row); });
}

void NewsListView::menuChooseRow(int row)
{
    // A row outside the table, negative ones included, keeps the earlier choice, yet the list is
    // still loaded afresh. Row 1 sends type "31"; row 6 is one past the end and changes no
    // selection.
    if (size_t(row) < std::size(filters))
        m_selectedRow = row;
    m_pager.start({{"type", filters[m_selectedRow].type}, {"pagesize", "10"}});
}

void NewsListView::newsListViewReloadDataWithDataArr(const Answer& answer, const QList<NewsModle>& rows,
                                                     const NewsPageModel& pageData)
{
    m_pager.accept(answer, rows, pageData.total_page.integer());
}
