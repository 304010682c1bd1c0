/*
 * Drives tab strips, a paged channel view, a drop-down menu and a sort chooser by taps, drags and
 * direct calls. Delegates derived from Heard append numbers as callbacks arrive, and the tests
 * compare the whole list at the end, so a repeated or extra report fails as surely as a wrong one.
 * Where a strip or pager is moved by a direct call, settle() runs before the screen is checked.
 */
#include "support/AppTest.h"
#include "ui/DropMenuOverlay.h"
#include "ui/DropMenuTopBarView.h"
#include "ui/Globle.h"
#include "ui/RootScrollView.h"
#include "ui/SelectItemView.h"
#include "ui/SelectView.h"
#include "ui/YCSelectItemsScrollView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes what the views report, as numbers.
template <class Delegate>
struct Heard : Delegate {
    QList<int> reports;
};

class Strips : public AppTest {
protected:
    struct PagerOwner : Heard<RootScrollViewDelegate> {
        void scrollViewDidEndDecelerating(RootScrollView* pager) override
        {
            // The callback passes only the pager, so the channel is read from the attached strip;
            // the third page gives 102.
            reports << pager->topScrollView()->scrollViewSelectedChannelID();
        }
    };

    RootScrollView* openChannels(const QString& status)
    {
        View* page = stage("频道");
        auto* strip = page->add<TopScrollView>(QRectF(0, 0, 375, 52), QStringList{"日益升", "月益升", "年益升"}, 0);
        strip->setStatus(status);
        const QList<View*> pages = {new Label("第一页"), new Label("第二页"), new Label("第三页")};
        auto* pager = page->add<RootScrollView>(QRectF(0, 52, 375, 300), pages);
        pager->setRootViews(pages, 0);
        pager->setTopScrollView(strip);
        pager->parentDelegate = &pagerOwner;
        return pager;
    }

    // Lives in the fixture because the pager still points to it after openChannels returns.
    PagerOwner pagerOwner;
};

} // namespace

TEST_F(Strips, TheScrollingStripReportsChangesAndKeepsTheSelectedTitleInView)
{
    struct : Heard<YCSelectItemsScrollViewDelegate> {
        void selectItemsWithIndex(int index) override { reports << index; }
    } owner;
    View* page = stage();
    auto* strip =
        page->add<YCSelectItemsScrollView>(QRectF(0, 0, 375, 35), QString("甲 乙 丙 丁 戊 己 庚").split(' '), true);
    strip->selectDelegate = &owner;
    tap("甲");
    tap("丙");
    // 93.75 is a quarter of the 375 wide strip; going back to 乙 returns the offset to 0.
    EXPECT_EQ(strip->contentOffset().x(), 93.75);
    tap("乙");
    EXPECT_EQ(strip->contentOffset().x(), 0);
    // Index 6 selects 庚 without a report; 7 and -1 lie outside the seven titles and leave it
    // selected.
    for (const int index : {6, 7, -1})
        strip->resetSelectState(index);
    settle();
    EXPECT_TRUE(sees("庚"));
    EXPECT_THAT(owner.reports, ElementsAre(2, 1));
    for (const Button* button : strip->findAll<Button>())
        EXPECT_EQ(button->font(), systemFont(button->title() == "庚" ? 15 : 13));

    auto* empty = page->add<YCSelectItemsScrollView>(QRectF(0, 40, 375, 35), QStringList(), false);
    empty->resetSelectState(1);
    EXPECT_THAT(empty->subviews(), IsEmpty());
}

TEST_F(Strips, TheHeaderReportsEachChangeOnce)
{
    struct : Heard<SelectItemViewDelegate> {
        void selectItemView(SelectItemView*, int index) override { reports << index; }
    } owner;
    auto* header = stage()->add<SelectItemView>(QStringList{"获得记录", "使用记录"});
    header->pin().fillX().top().height(50);
    header->delegate = &owner;
    tap("获得记录");
    tap("使用记录");
    EXPECT_EQ(findView("使用记录")->frame(), QRectF(187.5, 0, 187.5, 50));
    // 1 is already selected, and 2 and -1 are outside the two items, so none of them reports.
    for (const int index : {1, 2, -1})
        header->selectIndex(index);
    // Moves the selection silently, which makes the next selectIndex(1) a real change and the
    // second 1 in the list.
    header->reloadItemIndex(0);
    EXPECT_EQ(header->selectedIndex(), 0);
    header->selectIndex(1);
    EXPECT_THAT(owner.reports, ElementsAre(1, 1));
}

TEST_F(Strips, ChannelsAndPagesKeepInStep)
{
    RootScrollView* pager = openChannels({});
    tap("日益升");
    tap("年益升");
    EXPECT_TRUE(sees("第三页"));
    drag(pager, {150, 0});
    EXPECT_TRUE(sees("第三页"));

    pager->isScrollEnabled = true;
    drag(pager, {150, 0});
    EXPECT_TRUE(pager->topScrollView()->buttonWithID(101)->isSelected());
    pager->setTopScrollViewButtonAndRootScrollViewIndex(0);
    // Pages run from 0 to 2, so 3 is ignored and the first page stays selected.
    pager->setTopScrollViewButtonAndRootScrollViewIndex(3);
    settle();
    EXPECT_TRUE(sees("第一页"));
    EXPECT_EQ(pager->topScrollView()->userSelectedChannelID(), 100);
    EXPECT_THAT(pagerOwner.reports, ElementsAre(102, 101, 100));
}

TEST_F(Strips, LandingOnTheUsersChannelAgainClosesOneScreen)
{
    stage("上一页");
    RootScrollView* pager = openChannels("2");
    pager->setTopScrollViewButtonAndRootScrollViewIndex(1);
    settle();
    EXPECT_EQ(topScreen()->title(), "频道");
    pager->setTopScrollViewButtonAndRootScrollViewIndex(1);
    // Repeated with no settle between, yet the pair must end with 上一页 on top.
    pager->setTopScrollViewButtonAndRootScrollViewIndex(1);
    settle();
    EXPECT_EQ(topScreen()->title(), "上一页");
}

TEST_F(Strips, BareHexColours)
{
    EXPECT_EQ(Globle::colorFromHexRGB("FF811C"), QColor(255, 129, 28));
    // The leading space and 0x are skipped and reading stops at z, leaving hex 80, or 128, for
    // each channel.
    EXPECT_EQ(Globle::colorFromHexRGB(" 0x808080z"), QColor(128, 128, 128));
    // A leading # is not skipped, so no digits are read and the result is black.
    EXPECT_EQ(Globle::colorFromHexRGB("#FF811C"), QColor(Qt::black));
}

TEST_F(Strips, TheMenuDropsFromItsBarAndClosesOnAChoiceOrBesideIt)
{
    struct : Heard<DropMenuTopBarViewDelegate> {
        void DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool show) override
        {
            reports << show;
            if (!show)
                return overlay->closeMenu();
            overlay->open(PopMenuView::rowsOf({"全部", "充值", "提现"}), 0, [this](int row) {
                chosen << row;
                bar->resetFramWithTitle("已筛选", true);
            });
        }
        QList<int> chosen;
        DropMenuTopBarView* bar = stage()->add<DropMenuTopBarView>();
        // Must stay declared after bar: members initialise in declaration order, and this one uses
        // bar's superview.
        DropMenuOverlay* overlay = bar->superview()->add<DropMenuOverlay>();
    } owner;
    owner.bar->dropDelegate = &owner;
    owner.bar->resetFramWithTitle("类型");
    owner.overlay->pin().fillX().below(owner.bar).bottom();
    // Closing by a tap beside the menu sends no report, so the bar is flipped back here and its
    // next tap reports true again.
    owner.overlay->onCancel = [&] { owner.bar->arrowAnimation(); };

    // The second tap of the pair must not close the menu, so only one true is reported.
    doubleTap("类型");
    EXPECT_TRUE(sees("充值"));
    tap("类型");
    EXPECT_FALSE(sees("充值"));
    tap("类型");
    doubleTap("提现");
    EXPECT_THAT(owner.chosen, ElementsAre(2));
    tap("已筛选");
    tapAt({100, 600});
    EXPECT_FALSE(sees("充值"));
    tap("已筛选");
    EXPECT_THAT(owner.reports, ElementsAre(true, false, true, true, true));
}

TEST_F(Strips, TheLastSortOrderGoesThroughBothDirectionsAndOff)
{
    struct : Heard<SelectViewDelegate> {
        void selectViewButtonClick(int code) override { reports << code; }
        // This callback carries no code, so -1 marks its place among the reports.
        void changelView() override { reports << -1; }
    } owner;
    auto* chooser = stage()->add<SelectView>();
    chooser->pin().fill();
    chooser->delegate = &owner;
    // Nine taps yield six codes, so three pass silently, among them the first on 默认, which would
    // otherwise put a 0 at the front.
    for (const char* order : {"默认", "进度", "进度", "期限", "期限", "期限", "期限", "默认", "期限"})
        tap(order);
    tapAt({100, 400});
    EXPECT_THAT(owner.reports, ElementsAre(2, 3, 4, 3, 0, 3, -1));
}
