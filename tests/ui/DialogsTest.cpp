/*
 * Opens the various cards of one dialog class, works their buttons and checks what the listener
 * hears and whether the card leaves the screen. A recording delegate turns callbacks into words in
 * the order they arrive. Its show helper registers the delegate and a tag before the card appears,
 * then lets the opening settle. Taking the log also empties it, so the next comparison starts from
 * nothing.
 */
#include "support/AppTest.h"
#include "ui/YCCustomAlertView.h"

namespace {

using Dialog = YCCustomAlertView;
using Dialogs = AppTest;

struct Heard : YCCustomAlertViewDelegate {
    void customAlertCancelBtnClickWithAlertTag(qint64 tag) override { log << QString("cancel %1").arg(tag); }
    void customAlertSureBtnClickWithAlertTag(qint64 tag) override { log << QString("sure %1").arg(tag); }
    void customAlterComeFromRightWithAlterTag(qint64 tag) override { log << QString("bring %1").arg(tag); }
    void didselectedCancel() override { log << "tapped"; }
    void didselectedOkbutton(qint64 tag) override { log << QString("ok %1").arg(tag); }
    void didselectedcanclebutton(qint64 tag) override { log << QString("no %1").arg(tag); }
    void customAlterGoName() override { log << "recharge"; }

    Dialog* show(Dialog* dialog)
    {
        dialog->customAlertDelegate = this;
        // A fixed tag lets the log prove that the card hands its own tag back, as in "sure 7".
        dialog->alertTag = 7;
        dialog->customAlertShow();
        settle();
        return dialog;
    }
    // The exchange leaves an empty list behind, so callbacks already compared cannot turn up in
    // the next result.
    QString take() { return std::exchange(log, {}).join(", "); }

    QStringList log;
};

// The first caption, 确认取消, belongs to the button that reports cancel, and 返回 to the one that
// reports sure.
Dialog* generic(Dialog::Buttons buttons)
{
    return new Dialog(Dialog::Kind::Standard, Dialog::Icon::Notice, "标题", "内容", buttons, "确认取消", "返回");
}

} // namespace

TEST_F(Dialogs, EachButtonClosesItsCardAndReportsOnceEvenWhenTappedTwice)
{
    const struct {
        std::function<Dialog*()> make;
        QString button, heard;
    } cases[] = {
        {[] { return generic(Dialog::Buttons::Two); }, "确认取消", "cancel 7"},
        {[] { return generic(Dialog::Buttons::Two); }, "返回", "sure 7"},
        {[] { return generic(Dialog::Buttons::One); }, "返回", "sure 7"},
        {[] { return Dialog::initWithRegister({}); }, "我知道啦", "sure 7"},
        {[] { return Dialog::initWithFinacialGoldAlertView(); }, "确认", ""},
        {[] { return Dialog::initWithUpdateAlertView({}); }, "更新", "sure 7"},
        {[] { return Dialog::initWithUpdateAlertView({}); }, "取消", "cancel 7"},
        {[] { return Dialog::initWithRealNameAlertView(); }, "现在去充值", "recharge, cancel 7"},
        {[] { return Dialog::initWithRealNameAlertView(); }, "取消", "cancel 7"},
    };
    stage();
    Heard heard;
    for (const auto& each : cases) {
        heard.show(each.make());
        // The heading passed to generic() is not expected on screen, whatever the button layout.
        EXPECT_FALSE(sees("标题"));
        // The second tap must not add a report. The recharge card logs two words, but they are two
        // different callbacks from one press.
        doubleTap(each.button);
        EXPECT_EQ(heard.take(), each.heard) << each.button;
        EXPECT_FALSE(onScreen<Dialog>()) << each.button;
    }
}

TEST_F(Dialogs, TheFirstCloseWins)
{
    stage();
    Heard heard;
    // The card is told to close and its button is pressed before anything settles, so the press
    // meets a card on its way out and must stay silent.
    heard.show(generic(Dialog::Buttons::Two))->customAlertDisappear();
    findView("返回")->tapped({});
    settle();
    EXPECT_EQ(heard.take(), "");
    EXPECT_FALSE(onScreen<Dialog>());
}

TEST_F(Dialogs, ACardWithoutButtonsClosesTwoSecondsAfterItWasMade)
{
    stage();
    Heard heard;
    Dialog* note = generic(Dialog::Buttons::None);
    // The second spent before showing counts: 1 s + 999 ms leaves the card up, and one more
    // millisecond completes the two seconds.
    advance(1s);
    heard.show(note);
    advance(999ms);
    EXPECT_TRUE(sees("内容"));
    advance(1ms);
    EXPECT_FALSE(sees("内容"));
    EXPECT_EQ(heard.take(), "");

    // Held shows no buttons to wait for either, yet has no time limit: it is still there after 10
    // s.
    heard.show(generic(Dialog::Buttons::Held));
    advance(10s);
    EXPECT_TRUE(sees("内容"));
}

TEST_F(Dialogs, ThePasswordAndInformationCardsReportAndStay)
{
    stage();
    Heard heard;
    Dialog* card = heard.show(Dialog::initWithLoginPassword());
    type("请输入登录密码", "secret1");
    EXPECT_FALSE(sees("secret1"));
    tap("确定");
    // A second button can still answer because the first did not close the card; the test has to
    // close it itself further down.
    tap("取消");
    EXPECT_EQ(heard.take(), "ok 7, no 7");
    EXPECT_EQ(card->password(), "secret1");
    card->customAlertDisappear();

    heard.show(Dialog::initWithInformation({{"version", "回购承诺"}, {"iphone_remark", "说明"}}));
    tap("关闭");
    tap("说明");
    // A point near the window's corner reports the same as the close button and the text, and the
    // card still stays.
    tapAt({5, 5});
    EXPECT_EQ(heard.take(), "tapped, tapped, tapped");
    EXPECT_TRUE(sees("回购承诺"));
}

TEST_F(Dialogs, OneThatWaitsBesideTheWindowLeavesTheKeysToTheScreen)
{
    auto* field = stage()->add<TextField>("金额");
    field->setFrame(0, 0, 200, 40);
    Heard heard;
    Dialog* panel = Dialog::initWithInformation({});
    // One screen width to the right puts the panel just outside the window, shown but out of view.
    panel->setFrame(screenWidth(), 0, screenWidth(), screenHeight());
    heard.show(panel);
    type("金额", "12");
    // Now the panel covers the window, so the "3" must no longer reach the field behind it.
    panel->pin().left();
    typeKeys("3");
    EXPECT_EQ(field->text(), "12");

    panel->customAlertShow1();
    EXPECT_EQ(heard.take(), "bring 7");
}

TEST_F(Dialogs, KeysCloseANoticeButAnswerNoQuestion)
{
    View* screen = stage();
    QString answers;
    Dialog::tell(screen, Dialog::Icon::Success, "成功", "好", [&] { answers += "好"; });
    pressKey(Qt::Key_Return);
    Dialog::ask(
        screen, "继续?", "否", "是", [&] { answers += "是"; }, [&] { answers += "否"; });
    // Return must leave the question open. Had it picked an answer, the log would hold more than
    // the one 否 tapped next.
    pressKey(Qt::Key_Return);
    tap("否");
    EXPECT_EQ(answers, "好否");
}

TEST_F(Dialogs, AQuestionGoesWithItsOwnerAndANoticeOutlivesItsListener)
{
    stage();
    auto owner = std::make_unique<QObject>();
    Dialog::ask(owner.get(), "继续?", "否", "是", [] { ADD_FAILURE(); });
    // The press comes while the owner lives, but the owner is gone before the card settles, so the
    // answer must be dropped.
    findView("是")->tapped({});
    owner.reset();
    settle();
    // The temporary listener dies at the end of this statement. A two-button card goes with it,
    // while the one-button card below stays and must survive a tap with nobody listening.
    Heard().show(generic(Dialog::Buttons::Two));
    EXPECT_FALSE(onScreen<Dialog>());

    Heard().show(generic(Dialog::Buttons::One));
    tap("返回");
    EXPECT_FALSE(onScreen<Dialog>());
}

TEST_F(Dialogs, ALongMessageScrollsAndLeavesTheButtonInReach)
{
    screenSize = {320, 480};
    quit();
    stage();
    // Five characters repeated 100 times make 500, far more than a 320 by 480 screen can show
    // beside a button.
    Dialog* dialog = Dialog::showError(QString("很长的消息").repeated(100));
    EXPECT_TRUE(dialog->bounds().contains(dialog->contentView()->frame()));
    auto* text = dialog->find<ScrollView>();
    wheel(text, 2);
    EXPECT_GT(text->contentOffset().y(), 0);
    tap("确定");
    EXPECT_FALSE(onScreen<Dialog>());
}
