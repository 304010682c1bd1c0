/*
 * Compares what the accessibility tree says about a view with what can be seen of it. Small scenes
 * are built on a test screen, left to settle and then read twice, through the view's own state
 * flags and through a ScreenReader that searches by name. A list and a text field follow, where
 * the rows or children reported must change with the scroll position.
 */
#include "support/AppTest.h"

#include "platform/WebView.h"

using namespace testing;

namespace {

using Accessibility = AppTest;

enum class Seen { Showing, Invisible, OffScreen };

// GoogleTest finds this by argument-dependent lookup and prints the word in a failed comparison,
// so it has to stay in the namespace of Seen.
void PrintTo(Seen seen, std::ostream* out)
{
    *out << (seen == Seen::Showing ? "showing" : seen == Seen::Invisible ? "invisible" : "off screen");
}

Seen reported(View* view)
{
    const QAccessible::State state = QAccessible::queryAccessibleInterface(view)->state();
    // Invisible is asked first and wins when both flags are set.
    return state.invisible ? Seen::Invisible : state.offscreen ? Seen::OffScreen : Seen::Showing;
}

// The default frame spans x 10 to 210 and y 10 to 40, which puts it wholly under addCover's
// default strip of 375 by 60. Changing either frame changes what the covering cases prove.
Label* addLabel(View* parent, const QString& text, const QRectF& frame = {10, 10, 200, 30})
{
    auto* label = parent->add<Label>(text, 14);
    label->setFrame(frame);
    return label;
}

View* addCover(View* parent, const QColor& color, const QRectF& frame = {0, 0, 375, 60})
{
    View* cover = parent->add(color);
    cover->setFrame(frame);
    return cover;
}

TableView* tableWithHeader(View* screen)
{
    auto* table = screen->add<TableView>();
    table->pin().fill();
    table->numberOfRows = [](int) { return 40; };
    table->cellForRow = [table](IndexPath path) {
        auto* cell = table->dequeue();
        cell->textLabel()->setText(QString("第%1行").arg(path.row));
        return cell;
    };
    auto* header = new View(Qt::white);
    header->setFrame(0, 0, 375, 120);
    // The label has to be the header's first subview, since the case with the scrolled header
    // fetches it by position and casts it.
    addLabel(header, "列表标题");
    table->setTableHeaderView(header);
    table->reloadData();
    return table;
}

} // namespace

TEST_F(Accessibility, WhatTheEyeCannotSeeIsNotReportedAsShowing)
{
    // build sets up the scene on the given screen and returns the label to be judged, which may
    // lie inside another view.
    const struct {
        const char* name;
        std::function<Label*(View*)> build;
        Seen expected;
    } cases[] = {
        {"hidden",
         [](View* screen) {
             Label* label = addLabel(screen, "隐藏");
             label->hide();
             return label;
         },
         Seen::Invisible},
        {"in a hidden parent",
         [](View* screen) {
             View* box = screen->add();
             box->setFrame(0, 0, 375, 100);
             box->hide();
             return addLabel(box, "藏在父视图里");
         },
         Seen::Invisible},
        {"faded out",
         [](View* screen) {
             Label* label = addLabel(screen, "例如 透明的示例");
             label->setAlpha(0);
             return label;
         },
         Seen::Invisible},
        {"with nothing to say", [](View* screen) { return addLabel(screen, ""); }, Seen::Invisible},
        {"in a closed bubble",
         [](View* screen) {
             View* bubble = screen->add();
             // The bubble has no size, so a label inside it lies wholly beyond its parent's bounds
             // although neither is hidden.
             bubble->setFrame(100, 100, 0, 0);
             return addLabel(bubble, "气泡里的说明", {6, 0, 168, 32});
         },
         Seen::OffScreen},
        {"scrolled out",
         [](View* screen) {
             auto* scroll = screen->add<ScrollView>();
             scroll->pin().fill();
             scroll->setContentSize({375, 3000});
             Label* label = addLabel(scroll, "滚出去的行", {10, 1500, 200, 30});
             scroll->setContentOffset({0, 100});
             return label;
         },
         Seen::OffScreen},
        {"in a table's header scrolled away",
         [](View* screen) {
             TableView* table = tableWithHeader(screen);
             table->setContentOffset({0, 300});
             return static_cast<Label*>(table->tableHeaderView()->subviews().first());
         },
         Seen::OffScreen},
        {"under an opaque strip",
         [](View* screen) {
             Label* label = addLabel(screen, "压在标签栏下");
             addCover(screen, Qt::white);
             return label;
         },
         Seen::OffScreen},
        {"under the opaque part of a clear strip",
         [](View* screen) {
             auto* scroll = screen->add<ScrollView>();
             scroll->pin().fill();
             scroll->setContentSize({375, 3000});
             Label* label = addLabel(scroll, "下拉可以刷新");
             View* strip = screen->add();
             strip->setFrame(0, 0, 375, 60);
             // The strip itself is clear, so only this child hides anything. It reaches down to 50
             // and the label ends at 40; finding that out means looking into the strip and not
             // just at it.
             addCover(strip, Qt::white, {0, 0, 375, 50});
             return label;
         },
         Seen::OffScreen},
        // The controls stay readable where some of them shows.
        {"partly scrolled out",
         [](View* screen) {
             auto* scroll = screen->add<ScrollView>();
             scroll->pin().fill();
             scroll->setContentSize({375, 3000});
             Label* label = addLabel(scroll, "半行");
             // The label runs from 10 to 40, so 15 of its 30 points are left in view.
             scroll->setContentOffset({0, 25});
             return label;
         },
         Seen::Showing},
        {"partly covered",
         [](View* screen) {
             Label* label = addLabel(screen, "一半被盖住");
             addCover(screen, Qt::white, {0, 0, 100, 60});
             return label;
         },
         Seen::Showing},
        {"under a dimming backdrop",
         [](View* screen) {
             Label* label = addLabel(screen, "暗下去的");
             addCover(screen, QColor(0, 0, 0, 128), screen->bounds());
             return label;
         },
         Seen::Showing},
        {"under a rounded card",
         [](View* screen) {
             Label* label = addLabel(screen, "圆角下");
             // The strip spans the whole label, yet with rounded corners it does not count as an
             // opaque cover, so the label is still reported.
             addCover(screen, Qt::white)->setCornerRadius(8);
             return label;
         },
         Seen::Showing},
    };
    for (const auto& each : cases) {
        View* screen = stage();
        Label* label = each.build(screen);
        settle();
        const ScreenReader reader;
        EXPECT_EQ(reported(label), each.expected) << each.name;
        // An empty text is not looked up by name; the left side is then false, which agrees with
        // the Invisible expected for that case.
        EXPECT_EQ(!label->text().isEmpty() && reader.hearsName(label->text()), each.expected == Seen::Showing)
            << each.name;
        // Takes the scene away so that the next one starts on a screen of its own.
        topScreen()->pop();
        settle();
    }
}

TEST_F(Accessibility, AListReportsOnlyTheRowsInView)
{
    TableView* table = tableWithHeader(stage());
    // The header's 120 and twenty rows of 44 make 1000, so row 19 ends exactly at the top edge.
    // The view reaches to 1603: row 33 starts at 1572 and shows in part, while row 34 starts at
    // 1616.
    table->setContentOffset({0, 120 + 44 * 20});
    settle();
    const ScreenReader reader;

    const QStringList heard = reader.hears(QAccessible::StaticText);
    // The header has gone by; rows 20 to 33 fill the 603 points from 1000 on.
    EXPECT_THAT(heard, AllOf(Not(Contains("列表标题")), Not(Contains("第19行")), Contains("第20行")));
    EXPECT_THAT(heard, AllOf(Contains("第33行"), Not(Contains("第34行"))));
}

TEST_F(Accessibility, AFieldOutOfSightLeavesOutItsEditor)
{
    auto* scroll = stage()->add<ScrollView>();
    scroll->pin().fill();
    scroll->setContentSize({375, 3000});
    auto* field = scroll->add<TextField>("投标金额");
    field->setFrame(10, 10, 300, 35);
    settle();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
    // Asserted because child(0) is used next; the index must lead back to the same child.
    ASSERT_EQ(spoken->childCount(), 1);
    EXPECT_EQ(spoken->indexOfChild(spoken->child(0)), 0);

    scroll->setContentOffset({0, 400});
    // The same interface is asked again without settling, so the count has to follow the scroll
    // position at the time of the call. The field ends at 45, well above the offset of 400.
    EXPECT_EQ(spoken->childCount(), 0);
    EXPECT_EQ(reported(field), Seen::OffScreen);
}
