/*
 * Presses on-screen and hardware keys and compares what two keypads report. The fixture is the
 * delegate of both and appends a short mark per callback to one string, so a single comparison
 * checks kind and order of the keys. The amount keypad is shown directly and belongs to an owner
 * object; the digit pad comes up as a field's input view.
 */
#include "support/AppTest.h"
#include "ui/CustomKeyboardViewNew.h"
#include "ui/CustomNumberboardView.h"
#include "ui/YCCustomAlertView.h"

namespace {

struct Keypads : AppTest, CustomKeyboardDelegate, CustomNumberboardDelegate {
    void numberKeyboardInput(const QString& text) override { heard += text; }
    void numberKeyboardMultiply() override { heard += "[x100]"; }
    void numberKeyboardBackspace() override { heard += "<"; }
    void numberKeyboardMinus(const QString& step) override { heard += "[-" + step + "]"; }
    void numberKeyboardAdd(const QString& step) override { heard += "[+" + step + "]"; }
    void numberKeyboardHide() override { heard += "v"; }

    CustomKeyboardViewNew* showAmountKeypad(QObject* owner)
    {
        auto* keypad = new CustomKeyboardViewNew(owner);
        keypad->delegate = this;
        keypad->show();
        settle();
        return keypad;
    }

    QString heard;
};

} // namespace

TEST_F(Keypads, TheAmountKeypadReportsItsKeys)
{
    CustomKeyboardViewNew* keypad = showAmountKeypad(stage());
    // 451 + 216 = 667, so the keypad rests on the window's bottom edge.
    EXPECT_EQ(keypad->geometry(), QRect(0, 451, 375, 216));
    for (const char* key : {"1", "9", ".", "0", "00", "删除", "+\n1000"})
        tap(key);
    // The new step changes the captions too, which is why the next tap looks for "-\n500".
    keypad->resetKeyBoardIncreaseNum(500);
    tap("-\n500");
    // The letter is dropped: "4a.5" is heard as "4.5".
    typeKeys("4a.5");
    pressKey(Qt::Key_Backspace);
    tap("收起键盘");
    typeKeys("7");
    EXPECT_EQ(heard, "19.0[x100]<[+1000][-500]4.5<v");
    EXPECT_FALSE(keypad->superview());

    // Without a delegate the hide key must leave the keypad where it is.
    keypad->delegate = nullptr;
    keypad->show();
    settle();
    tap("收起键盘");
    EXPECT_TRUE(keypad->isVisible());
}

TEST_F(Keypads, AnAmountKeypadRemovesOnlyItselfAndGoesWithItsOwner)
{
    View* screen = stage();
    CustomKeyboardViewNew* first = showAmountKeypad(screen);
    // Showing again right after dismissal must win; a removal still under way may not take the
    // keypad with it.
    first->disShow();
    first->show();
    advance(1s);
    EXPECT_TRUE(first->isVisible());

    first->disShow();
    auto owner = std::make_unique<QObject>();
    CustomKeyboardViewNew* second = showAmountKeypad(owner.get());
    advance(1s);
    EXPECT_EQ(appWindow()->findAll<CustomKeyboardViewNew>(), QList{second});
    // While hidden, the keypad must not hear hardware keys either, so "1" is missing from the
    // result.
    CustomKeyboardViewNew::hiddenKeyBoardView(true);
    typeKeys("1");
    CustomKeyboardViewNew::hiddenKeyBoardView(false);
    typeKeys("2");
    EXPECT_EQ(heard, "2");

    // The keypad must be gone at once, with no settling. The static call after it then finds none
    // to hide.
    owner.reset();
    EXPECT_FALSE(appWindow()->find<CustomKeyboardViewNew>());
    CustomKeyboardViewNew::hiddenKeyBoardView(true);
}

TEST_F(Keypads, TheDigitPadServesAFieldButHearsNothingBehindADialog)
{
    auto* field = stage()->add<TextField>("密码");
    field->setFrame(0, 0, 200, 40);
    field->setInputView(new CustomNumberboardView(this));
    tap("密码");
    // These three points of the bottom row are heard as 0, backspace and hide. Hide merely reports
    // here, so the pad is still up for the "7".
    tapAt({187, 640});
    tapAt({340, 640});
    tapAt({30, 640});
    tap("7");
    typeKeys("12");
    pressKey(Qt::Key_Backspace);
    // The notice takes the keys over, so the "3" typed next goes unheard.
    YCCustomAlertView::showNotice("请稍候");
    typeKeys("3");
    EXPECT_EQ(heard, "0<v712<");
    EXPECT_EQ(field->text(), "");
}
