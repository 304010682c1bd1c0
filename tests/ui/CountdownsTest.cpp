/*
 * Runs countdown texts and a send-code button against a test clock and compares what is on show at
 * chosen moments. The fixture puts a fresh view on the stage before each test. Its row helper
 * starts a count whose end block raises a shared counter, so a test can tell how often such a
 * count ran out. Counts begun directly on the view leave that counter alone.
 */
#include "support/AppTest.h"
#include "ui/CountDownTimeView.h"
#include "ui/SmsCodeButton.h"

namespace {

struct Countdowns : AppTest {
    void SetUp() override
    {
        AppTest::SetUp();
        screen = stage();
        view = screen->add<CountDownTimeView>();
        view->setFrame(0, 0, 300, 30);
    }
    void startRow(double seconds)
    {
        view->productListCellstartWithCountDownTimes(seconds, [this] { ++ends; });
    }
    QString shown() const
    {
        QString text;
        // Hidden labels add nothing, so the joined text fits whichever labels the current look
        // uses.
        for (Label* label : view->findAll<Label>())
            text += label->isVisible() ? label->text() : QString();
        return text;
    }

    View* screen = nullptr;
    CountDownTimeView* view = nullptr;
    int ends = 0;
};

} // namespace

TEST_F(Countdowns, EachLookHasItsText)
{
    const std::pair<double, QString> rows[] = {{90061, "1天1小时1分1秒"}, {86400, "1天0小时0分0秒"},
                                               {3600, "1小时0分0秒"},     {65, "1分5秒"},
                                               {59.99, "59秒"},           {-70, "0秒"}};
    for (const auto& [seconds, text] : rows) {
        startRow(seconds);
        EXPECT_EQ(shown(), "待开倒计时: " + text);
    }
    // The clock stands still in the loop, so the single end comes from the -70 row, which is over
    // as soon as it starts.
    EXPECT_EQ(ends, 1);

    view->startWithCountDownTimes(59);
    EXPECT_EQ(shown(), "0小时0分59秒后开始投资");
    view->isShowNumCode = true;
    // 90125 is 86400 + 3725, which gives one day and 1:2:5, without leading zeros.
    view->startWithCountDownTimes(90125);
    EXPECT_EQ(shown(), "1天1:2:5");
    view->ifFinancialDetails = true;
    view->startWithCountDownTimes(86400);
    EXPECT_EQ(shown(), "1:0:0:0后开标");
    advance(1s);
    EXPECT_EQ(shown(), "23:59:59后开标");
    view->ifPrjTableViewCell = true;
    view->startWithCountDownTimes(3725);
    EXPECT_EQ(shown(), "1小时2分5秒");
}

TEST_F(Countdowns, MissedTicksAreMadeUpAndTheEndComesOnceATickAfterZero)
{
    startRow(100);
    // 60.5 s of stall and 0.5 s of normal running make 61 s, which leaves 39 of 100.
    clock->stall(60500ms);
    advance(500ms);
    EXPECT_EQ(view->times(), 39);
    // This reaches 100.999 s: zero is already on show, but the end is due at 101 s.
    advance(39999ms);
    EXPECT_EQ(shown(), "待开倒计时: 0秒");
    EXPECT_EQ(ends, 0);
    advance(1ms);
    EXPECT_EQ(ends, 1);
    advance(5s);
    EXPECT_EQ(ends, 1);
}

TEST_F(Countdowns, ARestartInTheEndBlockSurvivesAndAStoppedCountNeverEnds)
{
    // The first count ends at 2 s, one tick after zero. The restart from 10 then has 3 s to run,
    // which leaves 7.
    view->startWithCountDownTimes(1, [this] { startRow(10); });
    advance(5s);
    EXPECT_EQ(view->times(), 7);
    view->cleartime();
    advance(20s);
    startRow(1);
    view->remove();
    settle();
    advance(5s);
    EXPECT_EQ(ends, 0);
}

TEST_F(Countdowns, TheSmsButtonIgnoresTapsUntilItsCountIsOver)
{
    int taps = 0;
    // The pattern serves the opening caption; later seconds show the bare number, as in "1秒".
    auto* button = screen->add<SmsCodeButton>(SmsCodeButton::Looks{.firstTitle = "重发(%1)秒"});
    button->setFrame(0, 50, 120, 40);
    button->onTap = [&] { ++taps; };
    button->endCountdown();
    tap("免费获取动态码");
    button->startCountdown();
    // This tap lands during the count and must not be added to the one before it.
    tap("重发(120)秒");
    advance(119s);
    EXPECT_EQ(button->title(), "1秒");
    tap(button);
    EXPECT_EQ(taps, 1);
    advance(1s);
    tap("重新获取");

    button->startCountdown();
    advance(1s);
    EXPECT_EQ(button->title(), "119秒");
    // An early end brings the retry caption back, and the next second must not overwrite it.
    button->endCountdown();
    advance(1s);
    tap("重新获取");
    EXPECT_EQ(taps, 3);
}
