#include "ui/CountDownTimeView.h"

#include "platform/ImageView.h"

namespace {

const QColor boxedColor(41, 162, 44);
constexpr double longestCount = 1e15;

} // namespace

CountDownTimeView::CountDownTimeView()
    : timeLable(add<Label>("", 11))
    , m_clockIcon(add<ImageView>("zup_time_icon"))
{
    touches = Touches::PassThrough;
    timeLable->setShrinksToFit(true);
    timeLable->pin().fill();
    m_clockIcon->pin().size(23.5, 23.5).before(timeLable, 2).centerY();
    m_clockIcon->hide();
}

void CountDownTimeView::startWithCountDownTimes(double seconds, Action endBlock)
{
    const Look look = ifPrjTableViewCell ? Look::List
        : ifFinancialDetails             ? Look::Boxed
        : isShowNumCode                  ? Look::Clock
                                         : Look::Plain;
    start(look, seconds, std::move(endBlock));
}

void CountDownTimeView::productListCellstartWithCountDownTimes(double seconds, Action endBlock)
{
    start(Look::ListRow, seconds, std::move(endBlock));
}

void CountDownTimeView::start(Look look, double seconds, Action endBlock)
{
    cleartime();
    m_look = look;
    m_times = seconds >= 1 ? qint64(std::min(seconds, longestCount)) : 0;
    layoutContentView();
    showTimes();
    if (m_times == 0)
        return notify(endBlock);

    m_countdown.start(m_times, [this, endBlock](qint64 left) {
        m_times = std::max<qint64>(left, 0);
        showTimes();
        if (left < 0) {
            m_countdown.stop();
            notify(endBlock);
        }
    });
}

void CountDownTimeView::cleartime()
{
    m_countdown.stop();
    m_boxedNumbers.clear();
    if (m_boxedRow)
        std::exchange(m_boxedRow, nullptr)->remove();
}

void CountDownTimeView::layoutContentView()
{
    timeLable->setVisible(m_look != Look::Boxed);
    if (m_look == Look::Plain)
        timeLable->pin().resetX().centerX(); // as wide as its text, with the icon beside it
    else if (!m_clockIcon->isHidden())
        timeLable->pin().resetX().fillX();
    m_clockIcon->setVisible(m_look == Look::Plain);
}

void CountDownTimeView::showTimes()
{
    const qint64 days = m_times / 86400;
    QStringList numbers;
    if (days > 0)
        numbers << QString::number(days);
    for (const qint64 number : {m_times / 3600 % 24, m_times / 60 % 60, m_times % 60})
        numbers << QString::number(number);

    if (m_look == Look::Boxed)
        return showBoxed(numbers);
    if (m_look == Look::Clock)
        return timeLable->setText((days > 0 ? numbers.first() + "天" : QString()) + numbers.last(3).join(':'));

    while (m_look == Look::ListRow && numbers.size() > 1 && numbers.first() == "0")
        numbers.removeFirst();
    const QStringList units = QStringList{"天", "小时", "分", "秒"}.last(numbers.size());
    QString text = m_look == Look::ListRow ? "待开倒计时: " : "";
    for (qsizetype index = 0; index < numbers.size(); ++index)
        text += numbers[index] + units[index];
    timeLable->setText(m_look == Look::Plain ? text + "后开始投资" : text);
}

void CountDownTimeView::showBoxed(const QStringList& numbers)
{
    if (m_boxedNumbers.size() != numbers.size()) {
        if (m_boxedRow)
            m_boxedRow->remove();
        m_boxedNumbers.clear();
        m_boxedRow = add();
        m_boxedRow->touches = Touches::None;
        m_boxedRow->add<ImageView>("coustTime")->pin().size(15, 15).left().centerY();
        qreal x = 19;
        const auto append = [&](const QString& text, qreal width, Qt::Alignment alignment = Qt::AlignHCenter) {
            auto* label = m_boxedRow->add<Label>(text, 11, boxedColor, alignment);
            label->pin().left(std::exchange(x, x + width)).width(width).fillY();
            return label;
        };
        for (qsizetype index = 0; index < numbers.size(); ++index) {
            if (index > 0)
                append(":", 5);
            m_boxedNumbers << append({}, 20);
        }
        append(ifKaiBiao ? "后结束" : "后开标", 36, Qt::AlignLeft);
        m_boxedRow->pin().width(x).centerX().fillY();
    }
    for (qsizetype index = 0; index < numbers.size(); ++index)
        m_boxedNumbers[index]->setText(numbers[index]);
}
