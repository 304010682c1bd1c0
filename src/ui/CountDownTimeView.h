#pragma once

#include "platform/Label.h"
#include "ui/Countdown.h"

/// Shows the time left, second by second, and runs the end block one second after it has shown zero.
class CountDownTimeView : public View {
public:
    CountDownTimeView();

    /// Starts or restarts in the look that the flags choose. With less than a second the block runs at once.
    void startWithCountDownTimes(double seconds, Action endBlock = {});
    /// The same with the "待开倒计时: " texts of a project row, whatever the flags say.
    void productListCellstartWithCountDownTimes(double seconds, Action endBlock = {});
    /// Stops without running the end block. The label keeps its text; the boxed row goes.
    void cleartime();

    qint64 times() const { return m_times; }
    bool isRunning() const { return m_countdown.isRunning(); }

    /// Set its font, colour and alignment as needed.
    Label* const timeLable;

    // The first flag that is set chooses the look. With none it is a clock icon and "1小时2分5秒后开始投资".
    /// "1小时2分5秒"
    bool ifPrjTableViewCell = false;
    /// A row of green numbers that ends in "后开标", or with `ifKaiBiao` in "后结束".
    bool ifFinancialDetails = false;
    /// "1:2:5"
    bool isShowNumCode = false;
    bool ifKaiBiao = false;

private:
    enum class Look { ListRow, List, Boxed, Clock, Plain };

    void start(Look look, double seconds, Action endBlock);
    void layoutContentView();
    void showTimes();
    void showBoxed(const QStringList& numbers);

    Look m_look = Look::Plain;
    qint64 m_times = 0;
    Countdown m_countdown;
    View* m_clockIcon;
    View* m_boxedRow = nullptr;
    QList<Label*> m_boxedNumbers;
};
