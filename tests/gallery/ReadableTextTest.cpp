#include "gallery/ReadableText.h"

#include "Tools/Colors.h"
#include "platform/ScrollingText.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

using ReadableText = AppTest;

Label* addLabel(View* parent, const QString& text, const QRectF& frame)
{
    auto* label = parent->add<Label>(text, 15);
    label->setFrame(frame);
    return label;
}

std::vector<std::string> found()
{
    std::vector<std::string> lines;
    for (const QString& line : unreadableTexts(appWindow()))
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace

TEST_F(ReadableText, FindsTextsThatAreCutOrHidden)
{
    View* page = stage("文字");
    addLabel(page, "放不下的很长一段文字", {10, 10, 60, 20});
    addLabel(page, "矮", {10, 40, 60, 8});
    page->add<Label>("看不清", 7)->setFrame(100, 40, 60, 12);
    addLabel(page, "被小提示盖住", {10, 60, 200, 20});
    page->add(Colors::black(0.8))->setFrame(40, 55, 50, 30);
    addLabel(page, "被线划过", {10, 90, 200, 20});
    page->addLine(Colors::grey(200))->setFrame(0, 100, 300, 0.5);
    auto* button = page->add<Button>("被键盘压住的按钮", 15, Qt::black);
    button->setFrame(220, 10, 140, 30);
    page->add(Qt::white)->setFrame(200, 25, 175, 40);
    View* box = page->add(Qt::white);
    box->setFrame(10, 120, 100, 10);
    addLabel(box, "框太矮", {0, 0, 100, 20});

    auto* note = page->add<ScrollingText>("一行\n两行\n三行\n四行\n五行\n六行");
    note->setFrame(10, 140, 200, 40);
    note->setKeepsIndicatorShown(false);

    // A bar over a page that cannot scroll far enough to bring its last line out from under it.
    auto* list = page->add<ScrollView>();
    list->setFrame(0, 200, 300, 100);
    list->setContentSize({300, 100});
    addLabel(list, "压在条下", {10, 80, 200, 20});
    page->add(Qt::white)->setFrame(0, 280, 300, 20);

    // A button half under a panel at rest, though scrolling would bring it clear.
    auto* form = page->add<ScrollView>();
    form->setFrame(0, 310, 300, 100);
    form->setContentSize({300, 200});
    form->add<Button>("半压在面板下", 15, Qt::black)->setFrame(10, 70, 200, 30);
    page->add(Qt::white)->setFrame(0, 390, 300, 20);
    settle();

    EXPECT_THAT(
        found(),
        UnorderedElementsAre(
            HasSubstr("\"放不下的很长一段文字\" does not fit"), HasSubstr("\"矮\" does not fit"),
            HasSubstr("\"看不清\" is drawn too small to read"),
            HasSubstr("\"被小提示盖住\" is covered by View in Window at 40,"),
            HasSubstr("\"被线划过\" is crossed by a rule"), HasSubstr("\"被键盘压住的按钮\" is covered by View"),
            HasSubstr("\"框太矮\" is cut by the edge of View"), HasSubstr("goes on out of sight with no sign of it"),
            HasSubstr("\"压在条下\" is covered by View"), HasSubstr("\"半压在面板下\" is covered by View")));
}

TEST_F(ReadableText, LeavesWhatIsMeantToEllipsizeScrollOrLieUnderACover)
{
    View* page = stage("文字");
    addLabel(page, "有意省略的很长一段文字", {10, 10, 60, 20})->setElides(true);
    addLabel(page, "透明按钮下", {10, 40, 200, 20});
    auto* clear = page->add<Button>();
    clear->setAccessibleName("按钮");
    clear->setFrame(10, 40, 200, 20);
    page->add<ScrollingText>("一行\n两行\n三行\n四行\n五行\n六行")->setFrame(10, 70, 200, 40);

    // Scrolling brings the last line out from under the bar.
    auto* list = page->add<ScrollView>();
    list->setFrame(0, 120, 300, 100);
    list->setContentSize({300, 140});
    addLabel(list, "滚上来就看得见", {10, 80, 200, 20});
    page->add(Qt::white)->setFrame(0, 200, 300, 20);

    // A button that waits whole under a keypad, one of whose keys lies over part of it, for a scroll.
    auto* form = page->add<ScrollView>();
    form->setFrame(0, 230, 300, 100);
    form->setContentSize({300, 200});
    form->add<Button>("整个在键盘下", 15, Qt::black)->setFrame(10, 65, 200, 30);
    View* keypad = page->add(Qt::white);
    keypad->setFrame(0, 290, 300, 40);
    keypad->add(Colors::grey(200))->setFrame(80, 0, 60, 20);
    settle();
    EXPECT_THAT(found(), IsEmpty());

    // A dimming cover with a panel over the screen that it explains.
    View* dimming = appWindow()->add(Colors::black(0.5));
    dimming->pin().fill();
    dimming->add(Qt::white)->setFrame(0, 100, appWindow()->frame().width(), 200);
    settle();
    EXPECT_THAT(found(), IsEmpty());
    dimming->remove();
}
