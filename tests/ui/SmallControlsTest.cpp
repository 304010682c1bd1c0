/*
 * Puts a check box, a fold-out header and a button on a test stage, drives them by taps or
 * setters, and checks their reports, state or drawn pixels.
 */
#include "support/AppTest.h"
#include "ui/AppCheckBox.h"
#include "ui/ButtonStyles.h"
#include "ui/DropdownView.h"

using SmallControls = AppTest;

TEST_F(SmallControls, ACheckBoxReportsEveryChangeAndNothingElse)
{
    struct : AppCheckBoxDelegate {
        void didSelectedCheckBox(AppCheckBox*, bool checked) override { states << checked; }
        QList<bool> states;
    } heard;
    auto* box = stage()->add<AppCheckBox>(&heard);
    box->setFrame(10, 10, 100, 30);
    tap(box);
    // The tap has already checked the box, so this adds no report, while the setter below does
    // report false.
    box->setChecked(true);
    box->setChecked(false);
    tap(box);
    tap(box);
    EXPECT_EQ(heard.states, (QList{true, false, true, false}));
}

TEST_F(SmallControls, AFoldOutHeaderFlipsAtEachTap)
{
    auto* header = stage()->add<DropdownView>();
    header->setFrame(0, 0, 320, 35);
    tap(header);
    EXPECT_EQ(header->dropView->image().name(), "dropup");
    // Set only after the first tap, so that tap also covers a header without a tag label.
    header->tagLabel = header->add<Label>();
    tap(header);
    EXPECT_FALSE(header->bDrop);
    EXPECT_EQ(header->tagLabel->text(), "展开");
}

TEST_F(SmallControls, AButtonStyledBeforeItHasASizeStillDarkensWhenPressed)
{
    auto* button = stage()->add<Button>();
    Styles::OrangeStyle(button);
    // Sizing comes after styling, so a background fixed to the earlier size would miss the sampled
    // centre at (50, 20).
    button->setFrame(10, 10, 100, 40);
    const auto middle = [button] { return button->grab().toImage().pixelColor(50, 20); };
    EXPECT_EQ(middle(), QColor("#FF811C"));
    button->setPressed(true);
    EXPECT_EQ(middle(), QColor("#F09106"));
}
