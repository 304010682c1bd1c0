/*
 * Runs the request cycle of a paged list. A pull, `start` or `refresh` leads to `request`, which
 * notes the page and calls `ask`; the answer returns through `accept` in the derived class, which
 * checks `takes`, stores the rows and calls `pageArrived`, or through `fail`. `m_query` and
 * `m_askedPage` decide which answers still count.
 */
#include "ui/Pager.h"

void PagerBase::attach(SwipeLoadListView* list, View* emptyView)
{
    m_list = list;
    m_emptyView = emptyView;
    list->pullingDelegate = this;
    // The list may outlive the pager; the guard then makes it report no rows.
    list->numberOfRows = [pager = Guarded(this)](int) { return pager ? pager->size() : 0; };
    if (emptyView) {
        emptyView->touches = View::Touches::PassThrough;
        emptyView->hide();
    }
}

void PagerBase::setQuery(const Params& query)
{
    if (std::exchange(m_query, query) == query)
        return;
    for (const QString& key : query.keys())
        m_queryKeys << key;
    // Rows of the old query may still be in view, but no page of the new one follows them.
    m_page = 0;
    m_reachedTheEnd = false;
}

void PagerBase::reset(const Params& query)
{
    setQuery(query);
    // Page and end are cleared here too, because `setQuery` leaves them alone when the query is
    // unchanged.
    m_page = 0;
    m_askedPage = 1;
    m_reachedTheEnd = false;
    clearRows();
    showRows();
    endLoading();
    if (m_list)
        m_list->setContentOffset({});
    if (m_emptyView)
        m_emptyView->hide();
}

void PagerBase::start(const Params& query)
{
    reset(query);
    refresh();
}

void PagerBase::refresh()
{
    request(1);
}

void PagerBase::refresh(const Params& query)
{
    setQuery(query);
    refresh();
}

void PagerBase::loadMore()
{
    if (m_isLoading)
        return;
    // Nothing is asked for, but the list's pull still has to be finished.
    if (m_reachedTheEnd)
        endLoading();
    else
        request(m_page + 1);
}

void PagerBase::request(int page)
{
    m_askedPage = page;
    m_isLoading = true;
    Params params = m_query;
    params[pageKey] = QString::number(page);
    notify(ask, params);
}

bool PagerBase::wants(const Answer& answer) const
{
    const auto agrees = [&](const QString& key) {
        return key == pageKey || answer.params.value(key) == m_query.value(key);
    };
    return answer.page() == m_askedPage && std::ranges::all_of(m_queryKeys, agrees);
}

bool PagerBase::takes(const Answer& answer) const
{
    // After page 3 has arrived, a second copy of it still matches `m_askedPage` but is refused, as
    // only page 1 or 4 would do. After a change of query `m_page` is 0, so only page 1 fits.
    return wants(answer) && (answer.page() == 1 || answer.page() == m_page + 1);
}

bool PagerBase::fail(const Answer& answer)
{
    if (!wants(answer))
        return false;
    endLoading();
    return true;
}

void PagerBase::pageArrived(int page, bool isLast)
{
    m_page = page;
    m_reachedTheEnd = isLast;
    // Rows first: the list then stays where the pull left it, with the new rows in the footer's place.
    showRows();
    endLoading(isLast && announcesEnd ? "所有的数据已经加载完毕！" : "");
}

void PagerBase::showRows()
{
    notify(onChange);
    if (m_list)
        m_list->reloadData();
}

void PagerBase::endLoading(const QString& message)
{
    m_isLoading = false;
    if (m_emptyView)
        m_emptyView->setVisible(size() == 0);
    if (m_list) {
        m_list->setReachedTheEnd(m_reachedTheEnd);
        m_list->tableViewDidFinishedLoadingWithMessage(message);
    }
}
