/*
 * Drives the views with simulated drags, wheel turns, taps and keys, and compares the resulting
 * frames, offsets and callbacks with exact numbers. The Views tests build their views directly on
 * the stage, several of them from a shared table of numbered rows. The Screens tests push and
 * present Probe controllers that write their callbacks into the fixture's log, which taken() hands
 * over and empties between steps. Gestures are followed by their final state, so the expected
 * numbers include paging, spring-back and clamping.
 */
#include "support/AppTest.h"

#include "platform/HttpClient.h"
#include "platform/PickerView.h"
#include "platform/WebView.h"

using namespace testing;

namespace {

using Views = AppTest;

// Rows read "row 0." and so on; the full stop keeps the text of row 9 from being part of the text
// of row 90.
TableView* numberedTable(int rows)
{
    auto* table = stage()->add<TableView>();
    table->pin().fill();
    table->numberOfRows = [rows](int) { return rows; };
    // Cells come from dequeue() and may have shown another row, so the text is set on each call.
    table->cellForRow = [table](IndexPath path) {
        auto* cell = table->dequeue();
        cell->textLabel()->setText(QString("row %1.").arg(path.row));
        return cell;
    };
    table->reloadData();
    return table;
}

/// Notes its appearance callbacks.
struct Probe : ViewController {
    Probe(const QString& name, QStringList& log)
        : name(name)
        , log(log)
    {
    }
    // Writes to the log even while being destroyed, so the list passed in must outlive the Probe.
    ~Probe() override { log << name + " deleted"; }
    void viewWillAppear(bool) override
    {
        log << name + " will appear";
        // The action is taken out before it runs, so it runs once even if it makes the view appear
        // again or removes this controller.
        notify(std::exchange(onAppear, {}));
    }
    void viewDidAppear(bool) override { log << name + " did appear"; }
    void viewWillDisappear(bool) override { log << name + " will go"; }
    void viewDidDisappear(bool) override { log << name + " did go"; }

    QString name;
    QStringList& log;
    ::Action onAppear;
};

struct Screens : AppTest {
    // Lets transitions and pending deletions finish first, then returns the entries since the last
    // call and leaves the log empty.
    QStringList taken()
    {
        settle();
        return std::exchange(log, {});
    }
    QStringList log;
};

} // namespace

TEST_F(Views, PinsFollowTextAndParents)
{
    View* card = stage()->add();
    auto* text = card->add<Label>("一", 10);
    text->setNumberOfLines(0);
    text->pin().fillX(10).top(5);
    View* mark = card->add();
    mark->pin().size(8, 8).right(2).below(text, 3);
    // The height comes from the chain of pins: 5 above the text, 12 for one line, 3 between, 8 for
    // the mark and 4 below make 32.
    card->pin().left(20).top(30).width(60).wrap(mark, 4);
    View* cousin = card->superview()->add();
    cousin->pin().matchX(mark).below(mark).height(1);
    EXPECT_EQ(card->frame(), QRectF(20, 30, 60, 32));

    // The text has 60 - 20 = 40 to fill, and five characters of size 10 need 50, so a second line
    // adds 12 and gives 44.
    text->setText("一二三四五");
    EXPECT_EQ(card->frame().height(), 44);
    // At width 100 the text has 80 and fits one line again. The mark ends at x 118 and y 128,
    // which puts the cousin at 110, 128 though it has another parent.
    card->pin().top(100).width(100);
    EXPECT_EQ(card->frame(), QRectF(20, 100, 100, 32));
    EXPECT_EQ(cousin->frame(), QRectF(110, 128, 8, 1));
}

TEST_F(Views, ALongTableMakesOnlyTheCellsInViewAndTellsTapsFromDrags)
{
    TableView* table = numberedTable(10'000);
    QList<int> tapped;
    table->didSelectRow = [&](IndexPath path) { tapped << path.row; };
    table->reloadData();

    drag(table, {0, -220});
    EXPECT_EQ(table->contentOffset().y(), 220);
    // Two wheel steps add 120, so one step moves the table by 60.
    wheel(table, 2);
    EXPECT_EQ(table->contentOffset().y(), 340);
    table->scrollToRow({0, 9000});
    tap("row 9003.");

    // Only the tap selects a row; the drag before it also pressed and released on the table but
    // must not count.
    EXPECT_THAT(tapped, ElementsAre(9003));
    EXPECT_LT(table->findAll<TableCell>().size(), 20);
}

TEST_F(Views, APullByDragOrWheelIsReportedAndSpringsBack)
{
    TableView* table = numberedTable(40);
    QList<qreal> released;
    table->onEndDragging = [&] { released << table->contentOffset().y(); };

    drag(table, {0, 160});
    wheel(table, -3);
    wheel(table, 1);
    wheel(table, -5); // stops at the top

    // Past the top the content follows at half the distance: a drag of 160 gives -80 and three
    // wheel steps of 60 give -90. The last turn starts at 60, so it halts at 0 instead of pulling.
    EXPECT_THAT(released, ElementsAre(-80, -90, 60, 0));
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST_F(Views, NestedScrollViewsShareADragByItsDirection)
{
    TableView* table = numberedTable(40);
    auto* pages = new ScrollView;
    pages->pin().height(400);
    pages->isPagingEnabled = true;
    pages->setContentSize({screenWidth() * 3, 0});
    table->setTableHeaderView(pages);

    // The first drag is mostly sideways and turns one page, the second is too short to turn
    // another, and the third is mostly vertical, so the table around the pages takes it.
    drag(pages, {-100, 10});
    drag(pages, {-30, 0});
    drag(pages, {5, -50});

    EXPECT_EQ(pages->contentOffset(), QPointF(screenWidth(), 0));
    EXPECT_EQ(table->contentOffset().y(), 50);
}

TEST_F(Views, OverlaysSwallowTapsAndKeys)
{
    View* view = stage();
    auto* field = view->add<TextField>("金额");
    field->setKeyboard(TextField::Keyboard::Digits);
    field->setFrame(10, 10, 200, 30);
    auto* button = view->add<Button>("提交");
    button->setFrame(10, 60, 200, 30);
    int taps = 0;
    button->onTap = [&] { ++taps; };
    // The digits keyboard drops the letter, leaving "12".
    type("金额", "1a2");

    // While the overlay is up, the key and the tap must both be lost. After it is hidden the field
    // still has the focus, so "4" arrives without another tap.
    ProgressOverlay::showOn(appWindow());
    typeKeys("3");
    tap(button);
    ProgressOverlay::hideFrom(appWindow());
    typeKeys("4");
    doubleTap("提交");

    EXPECT_EQ(field->text(), "124");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), "提交");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
}

TEST_F(Views, ThePickerComesToRestOnARow)
{
    auto* picker = stage()->add<PickerView>();
    picker->pin().fillX().height(216);
    picker->setTitles({"甲", "乙", "丙", "丁"});
    QList<int> chosen;
    picker->onSelect = [&](int row) { chosen << row; };

    // Starting at row 0, the drag settles on row 2, the tap moves to row 1, and the long drag goes
    // past the end and rests on the last row, 3.
    drag(picker, {0, -70});
    tap("乙");
    drag(picker, {0, -300});

    EXPECT_THAT(chosen, ElementsAre(2, 1, 3));
}

TEST_F(Views, AWebPageSharesItsCookiesWithTheHttpClient)
{
    auto* page = stage()->add<WebView>();
    page->pin().fill();
    const QUrl url(world().webUrl + "/probe");
    QNetworkCookie cookie("mine", "1");
    cookie.setPath("/");
    env().http->cookies().setCookiesFromUrl({cookie}, url);
    QStringList asked;
    // Called for changes of the fragment as well as for new pages. Returning false stops the load,
    // which is why the service never sees "/command".
    page->shouldStartLoad = [&](const QUrl& next) {
        asked << next.path() + '#' + next.fragment();
        return next.path() != "/command";
    };
    Reply reply = Reply::html("<p>page</p>");
    reply.headers["Set-Cookie"] = "theirs=2; Path=/";
    service().script("/probe", Fault::answer(reply));

    page->load(url);
    settle();
    EXPECT_EQ(lastSent("/probe").cookie("mine"), "1");
    // The page's cookies reach the client's store some time after the answer, so this waits
    // instead of checking once.
    EXPECT_TRUE(eventually([&] { return env().http->cookies().find(url, "theirs").has_value(); }));

    runScript(page, "location.hash = '/next'");
    EXPECT_TRUE(eventually([&] { return asked.size() == 2; }));
    runScript(page, "location.href = '/command'");
    EXPECT_TRUE(eventually([&] { return asked.size() == 3; }));
    EXPECT_THAT(asked, ElementsAre("/probe#", "/probe#/next", "/command#"));
    EXPECT_THAT(sent("/command"), IsEmpty());

    // Deleting must carry over to the page too: its next request has to go out without the cookie.
    env().http->cookies().deleteCookie(*env().http->cookies().find(url, "mine"));
    bool failed = false;
    page->onFailLoad = [&] { failed = true; };
    page->load(QUrl(world().webUrl + "/missing"));
    settle();
    EXPECT_EQ(lastSent("/missing").cookie("mine"), "");
    EXPECT_TRUE(failed);
}

TEST_F(Screens, HearOfPushesAndPresentationsInOrder)
{
    Probe* first = open(new Probe("a", log));
    // Throws away the entries of the opening, so that the next comparison starts with the push.
    taken();
    auto* second = new Probe("b", log);
    first->push(second);
    EXPECT_THAT(taken(), ElementsAre("a will go", "b will appear", "a did go", "b did appear"));

    auto* sheet = new Probe("c", log);
    second->presentInStack(sheet);
    EXPECT_THAT(taken(), ElementsAre("b will go", "c will appear", "b did go", "c did appear"));
    // "a" lies under other screens by now, yet what it presents must end up on top.
    first->present(new Probe("d", log), false);
    EXPECT_EQ(topScreen<Probe>()->name, "d");
    taken();

    // Dismissing from "b" closes both sheets above it. The order in which they go and are deleted
    // is left open.
    second->dismiss();
    EXPECT_THAT(
        taken(),
        UnorderedElementsAre("d will go", "b will appear", "d did go", "b did appear", "c deleted", "d deleted"));
    second->pop();
    // This call needs "b" to be still alive: its deletion waits until taken() lets things settle,
    // and is logged last.
    second->pop(); // it is on no stack any more
    EXPECT_THAT(taken(), ElementsAre("b will go", "a will appear", "b did go", "a did appear", "b deleted"));
}

TEST_F(Screens, MayLeaveWhileTheyAppear)
{
    Probe* first = open(new Probe("a", log));
    auto* pushed = new Probe("b", log);
    // Must be set before the push, since the action runs inside viewWillAppear, in the middle of
    // the transition.
    pushed->onAppear = [pushed] { pushed->pop(); };
    first->push(pushed);
    EXPECT_THAT(taken(), Contains("b deleted"));
    EXPECT_EQ(topScreen(), first);

    auto* presented = new Probe("c", log);
    presented->onAppear = [presented] { presented->dismiss(false); };
    first->presentInStack(presented);
    EXPECT_THAT(taken(), Contains("c deleted"));
    // The screen below must be back in full, not left hidden by a transition that was broken off.
    EXPECT_TRUE(first->isShown());
    EXPECT_TRUE(first->view()->isVisible());
}
