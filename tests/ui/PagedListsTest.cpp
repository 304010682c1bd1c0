/*
 * Drives two kinds of list through a pager and checks which pages they ask for, which rows remain
 * and what the header and footer say. A gesture leads the pager to its ask hook, which here just
 * records the request. The test then accepts or fails that record by hand, so it decides when an
 * answer comes, in what order and how often. The recorded page numbers are the main evidence of
 * what a gesture started.
 */
#include "support/AppTest.h"

#include "ui/NoRecordView.h"
#include "ui/Pager.h"
#include "ui/RefreshSingleView.h"

namespace {

using testing::ElementsAre;

/// A list on a pager, whose requests the test answers by hand.
class PagedLists : public AppTest {
protected:
    template <class List>
    void build(const Params& query = {})
    {
        View* screen = stage();
        list = screen->add<List>();
        list->pin().fill();
        list->rowHeight = 80;
        auto* empty = screen->add<NoRecordView>();
        empty->pin().fill();
        pager.attach(list, empty);
        pager.fillCells([](TableCell* cell, const QString& row) { cell->textLabel()->setText(row); });
        // This has to be in place before start(), which asks for the first page at once.
        pager.ask = [this](const Params& params) { asked << Answer{"list", params}; };
        pager.start(query);
    }

    static QStringList rows(const QString& name, int count = 10)
    {
        QStringList result;
        for (int index = 0; index < count; ++index)
            result << name + QString::number(index);
        return result;
    }

    QList<int> askedPages() const
    {
        QList<int> pages;
        for (const Answer& answer : asked)
            pages << answer.page();
        return pages;
    }

    // The content follows half of a pull beyond its end.
    void pullDown(qreal distance = 80)
    {
        // Starting at the very top turns the whole drag into a pull beyond the edge: 160 points of
        // finger give 80 of pull.
        list->setContentOffset({});
        drag(list, {0, 2 * distance});
    }
    void pullUp(qreal distance = 80)
    {
        // The lowest offset does the same for the footer.
        list->setContentOffset({0, list->offsetRange().bottom()});
        drag(list, {0, -2 * distance});
    }

    Pager<QString> pager;
    SwipeLoadListView* list = nullptr;
    QList<Answer> asked;
};

} // namespace

TEST_F(PagedLists, PullsPageThroughToTheEndAndRefreshReplacesTheRows)
{
    build<SwipeLoadListView>();
    pager.announcesEnd = true;
    // The last argument is the number of pages, so the list knows that page 2 ends it.
    pager.accept(asked.last(), rows("a"), 2);

    pullUp();
    EXPECT_TRUE(sees("正在加载"));
    pullDown();
    pullUp();
    ASSERT_THAT(askedPages(), ElementsAre(1, 2)) << "nothing starts while a load runs";
    pager.accept(asked.last(), rows("b"), 2);
    // The same answer a second time is refused, otherwise its rows would appear twice.
    EXPECT_FALSE(pager.accept(asked.last(), rows("b"), 2));
    EXPECT_EQ(pager.rows(), rows("a") + rows("b"));
    EXPECT_TRUE(sees("b0")) << "the new rows take the footer's place";
    advance(200ms);
    EXPECT_TRUE(sees("所有的数据已经加载完毕！"));
    advance(2s);
    EXPECT_FALSE(sees("所有的数据已经加载完毕！"));

    // With both pages loaded this pull asks for nothing; the third request below comes from the
    // refresh.
    pullUp();
    EXPECT_EQ(list->footerView->state(), LoadingView::State::End);
    pullDown();
    ASSERT_THAT(askedPages(), ElementsAre(1, 2, 1));
    EXPECT_TRUE(sees("正在刷新中.."));
    // The old rows stay on show until the refresh is answered.
    EXPECT_TRUE(sees("a0"));
    pager.accept(asked.last(), rows("c"), 2);
    settle();
    EXPECT_EQ(pager.rows(), rows("c"));
    EXPECT_EQ(list->contentOffset().y(), 0);

    QString chosen;
    pager.onSelect([&](const QString& row) { chosen = row; });
    list->reloadData();
    tap("c3");
    EXPECT_EQ(chosen, "c3");
    pullUp();
    EXPECT_THAT(askedPages(), ElementsAre(1, 2, 1, 2));
}

TEST_F(PagedLists, OnlyAPullHeldBeyondSixtyPointsStartsAnything)
{
    build<SwipeLoadListView>();
    pager.accept(asked.takeLast(), rows("a"), 9);

    // Exactly 60 is not enough; 61 further down is.
    pullDown(60);
    pullUp(60);
    list->setContentOffset({});
    // The finger goes 200 points down and back to 60 before release, so the pull shrinks from 100
    // to 30 and counts as abandoned.
    dragThrough({{100, 200}, {100, 400}, {100, 260}});
    list->setFooterOnly(true);
    // Footer-only rules out the refresh and header-only the loading, so with both set neither pull
    // does anything.
    list->setHeaderOnly(true);
    pullDown();
    pullUp();
    EXPECT_THAT(askedPages(), ElementsAre());

    list->setFooterOnly(false);
    pullDown(61);
    pager.fail(asked.last());
    list->launchRefreshing();
    settle();
    EXPECT_THAT(askedPages(), ElementsAre(1, 1));
    EXPECT_TRUE(sees("正在刷新中.."));
}

TEST_F(PagedLists, TheWheelLoadsAndRefreshesButScrollingBackToTheTopDoesNot)
{
    build<SwipeLoadListView>();
    pager.accept(asked.last(), rows("a"), 9);
    wheel(list, 10);
    pager.accept(asked.last(), rows("b"), 9);
    // The long way back ends at the top without a refresh. A further turn that starts there does
    // ask for page 1.
    wheel(list, -40);
    EXPECT_THAT(askedPages(), ElementsAre(1, 2));
    wheel(list, -3);
    EXPECT_THAT(askedPages(), ElementsAre(1, 2, 1));
}

TEST_F(PagedLists, AFailureKeepsRowsAndPageAndItsRetryIsStillTaken)
{
    build<SwipeLoadListView>();
    EXPECT_FALSE(sees("暂无记录"));
    pager.fail(asked.last());
    EXPECT_TRUE(sees("暂无记录"));
    pullDown(); // through the empty view
    pager.accept(asked.last(), rows("a"), 3);
    EXPECT_FALSE(sees("暂无记录"));

    pullUp();
    // A failed page 2 and a failed refresh both leave the rows alone, and the next pull asks for
    // page 2 again rather than 3.
    pager.fail(asked.last());
    pullDown();
    pager.fail(asked.last());
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(pager.rows(), rows("a"));

    pullUp();
    pager.fail(asked.last());
    // The request has already failed once, yet a later success for it still counts, and the next
    // pull moves on to page 3.
    EXPECT_TRUE(pager.accept(asked.last(), rows("b"), 3));
    pullUp();
    EXPECT_THAT(askedPages(), ElementsAre(1, 1, 2, 1, 2, 3));
}

TEST_F(PagedLists, LateAnswersOfAnEarlierQueryOrPageAreDropped)
{
    build<SwipeLoadListView>({{"status", "4"}});
    // The copy keeps the first request, so it can be answered after two newer starts have replaced
    // it.
    const Answer withdrawals = asked.last();
    pager.start({{"status", "5"}});
    const Answer recharges = asked.last();
    pager.start();
    EXPECT_FALSE(pager.accept(withdrawals, rows("old"), 9));
    EXPECT_FALSE(pager.fail(recharges));
    EXPECT_TRUE(pager.isLoading());

    // An extra parameter in the answer must not make it look like one from another query.
    asked.last().params["added_by_owner"] = "1";
    ASSERT_TRUE(pager.accept(asked.last(), rows("a"), 9));
    pullUp();
    const Answer secondPage = asked.last();
    // The refresh replaces the page 2 still under way, and loadMore() adds no request during it.
    // The late second page is then refused.
    pager.refresh();
    pager.loadMore();
    pager.accept(asked.last(), rows("b"), 9);
    EXPECT_FALSE(pager.accept(secondPage, rows("old"), 9));
    EXPECT_EQ(pager.rows(), rows("b"));
    EXPECT_FALSE(list->isLoading());

    // The failed refresh leaves rows of the earlier query on show, although the pager now stands
    // for the new one.
    pager.refresh({{"status", "4"}});
    pager.fail(asked.last());
    pullUp();
    EXPECT_EQ(asked.last().params, (Params{{"status", "4"}, {"p", "1"}})) << "no page 2 under another query's rows";
}

TEST_F(PagedLists, TheRefreshListLoadsAtItsEndUntilAShortPage)
{
    build<RefreshSingleView>();
    pager.accept(asked.last(), rows("a"));
    wheel(list, 1);
    EXPECT_THAT(askedPages(), ElementsAre(1));
    wheel(list, 3);
    EXPECT_TRUE(sees("正在加载"));
    // No page count is given here, so nine rows where the first page had ten mark the end.
    pager.accept(asked.last(), rows("b", 9));
    wheel(list, 30);
    EXPECT_THAT(askedPages(), ElementsAre(1, 2));
    EXPECT_TRUE(list->footerView->isHidden());

    pullDown();
    EXPECT_TRUE(sees("a0"));
    pager.accept(asked.last(), rows("c"));
    settle();
    drag(list, {0, -280});
    EXPECT_THAT(askedPages(), ElementsAre(1, 2, 1, 2));
}

TEST_F(PagedLists, TheRefreshListAsksAFailingServiceOnceADrag)
{
    build<RefreshSingleView>();
    pager.accept(asked.takeLast(), rows("a"));
    // This hook fails inside the request itself, so the list is free to ask again at once. The 20
    // wheel steps must still lead to one request, and the separate drag to one more.
    pager.ask = [this](const Params& params) {
        asked << Answer{"list", params};
        pager.fail(asked.last());
    };
    wheel(list, 20);
    EXPECT_THAT(askedPages(), ElementsAre(2));
    drag(list, {0, -100});
    EXPECT_THAT(askedPages(), ElementsAre(2, 2));
}

TEST_F(PagedLists, TenThousandRowsMakeOnlyTheCellsInView)
{
    build<RefreshSingleView>();
    pager.accept(asked.last(), rows("row", 10000), 1);
    wheel(list, 100);
    list->scrollToRow({0, 9999});
    EXPECT_TRUE(sees("row9999"));
    // The number of cells must follow the height of the view, not the 10000 rows.
    EXPECT_LE(list->findAll<TableCell>().size(), 10);
}
