#pragma once

#include "Tools/Answer.h"
#include "ui/SwipeLoadListView.h"

#include <QSet>

/// The half of a Pager that does not depend on the kind of row.
class PagerBase : public SwipeLoadListViewDelegate {
public:
    /// Takes over the list's pulls and its `numberOfRows` (set that afterwards for other sections). The empty view is
    /// shown while an answer or failure has left no rows; the list under it can still be pulled.
    void attach(SwipeLoadListView* list, View* emptyView = nullptr);

    /// Sets the fields that every page is asked with (filter, order, page size), and forgets the rows. Late answers
    /// to another query are dropped from now on. It asks for nothing.
    void reset(const Params& query = {});
    /// `reset`, then `refresh`: for the first load, and for a new filter.
    void start(const Params& query = {});
    /// Asks for page 1. The rows stay until it arrives.
    void refresh();
    /// The same with another query, for a screen that keeps the old rows in view meanwhile.
    void refresh(const Params& query);
    /// Asks for the page after the last one received, unless a request is under way or the list has ended.
    void loadMore();

    /// Whether this answers what was last asked for. `accept` and `fail` ignore any other answer and return false, so
    /// a screen with tabs can offer an answer to the pager of each.
    bool wants(const Answer& answer) const;
    /// Ends the spinner; rows, page and paging stay as they were. A retried request is still accepted afterwards.
    bool fail(const Answer& answer);

    /// The last page received; 0 before the first.
    int page() const { return m_page; }
    const Params& query() const { return m_query; }
    bool isLoading() const { return m_isLoading; }
    bool reachedTheEnd() const { return m_reachedTheEnd; }
    virtual qsizetype size() const = 0;

    /// Sends the request. It gets the query with the page number, and may add fields but not change any.
    std::function<void(const Params&)> ask;
    /// The rows have changed; the list is reloaded next.
    Action onChange;
    /// "p" or "page".
    QString pageKey = "p";
    /// The rows of a full page, for the `accept` that is not told the last page.
    qsizetype pageSize = 10;
    /// Flashes "所有的数据已经加载完毕！" when a pull brings the last page.
    bool announcesEnd = false;

    void pullingTableViewDidStartRefreshing(SwipeLoadListView*) override { refresh(); }
    void pullingTableViewDidStartLoading(SwipeLoadListView*) override { loadMore(); }

protected:
    virtual void clearRows() = 0;
    /// False also for a later page that has been added already.
    bool takes(const Answer& answer) const;
    void pageArrived(int page, bool isLast);

    QPointer<SwipeLoadListView> m_list;

private:
    void setQuery(const Params& query);
    void request(int page);
    void showRows();
    void endLoading(const QString& message = {});

    QPointer<View> m_emptyView;
    Params m_query;
    /// Of every query so far: an answer with a field that the present query has dropped is late too.
    QSet<QString> m_queryKeys;
    int m_page = 0;
    int m_askedPage = 1;
    bool m_isLoading = false;
    bool m_reachedTheEnd = false;
};

/// Keeps the rows and the page of one paged list, and drives its SwipeLoadListView or RefreshSingleView.
///
///     Pager<RecordModel> m_pager;
///
///     // build
///     m_pager.attach(list, emptyView);
///     m_pager.fillCells<RecordCell>([](RecordCell* cell, const RecordModel& row) { cell->fill(row); });
///     m_pager.onSelect([this](const RecordModel& row) { push(new RecordDetailVC(row)); });
///     m_pager.ask = [this](const Params& params) {
///         bussineDataService::sharedDataService().startHttpRequest(params, url, true, {}, false, this);
///     };
///     m_pager.start({{"status", status}, {"page_size", "10"}}); // and again for each new filter
///
///     // requestDidFinished, for the list's URL
///     const auto page = fromJson<RecordPage>(answer.backData);
///     m_pager.accept(answer, page.list, page.total_page.integer());
///
///     // requestFailed, for the list's URL
///     m_pager.fail(answer);
///
/// Tabs have a pager each, and ask through the shared service: in the per-URL form one tab's request would drop
/// another's, whose spinner would never end.
template <class Row>
class Pager : public PagerBase {
public:
    /// Page 1 replaces the rows and a later page is appended. The list ends at `lastPage`.
    bool accept(const Answer& answer, const QList<Row>& rows, qint64 lastPage)
    {
        if (!takes(answer))
            return false;
        if (answer.page() == 1)
            m_rows = rows;
        else
            m_rows += rows;
        pageArrived(answer.page(), answer.page() >= lastPage);
        return true;
    }
    /// The list ends on a page of fewer than `pageSize` rows.
    bool accept(const Answer& answer, const QList<Row>& rows)
    {
        return accept(answer, rows, answer.page() + (rows.size() < pageSize ? 0 : 1));
    }

    const QList<Row>& rows() const { return m_rows; }
    /// For changing a row in place; reload the list afterwards.
    QList<Row>& rows() { return m_rows; }
    /// An empty row where there is none.
    Row row(qsizetype index) const { return m_rows.value(index); }
    qsizetype size() const override { return m_rows.size(); }

    // Shorthands for the attached list's `cellForRow` and `didSelectRow`.
    template <class Cell = TableCell>
    void fillCells(std::type_identity_t<std::function<void(Cell*, const Row&)>> fill)
    {
        m_list->cellForRow = [this, fill](IndexPath path) {
            Cell* cell = m_list->template dequeue<Cell>();
            fill(cell, row(path.row));
            return cell;
        };
    }
    void onSelect(std::function<void(const Row&)> action)
    {
        m_list->didSelectRow = [this, action](IndexPath path) { action(row(path.row)); };
    }

private:
    void clearRows() override { m_rows.clear(); }

    QList<Row> m_rows;
};
