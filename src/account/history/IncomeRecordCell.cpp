/*
 * Draws one movement of money as an entry on a time line and works out the height its row needs.
 * Free functions turn the record into texts: its kind, what came in or was released, what went out
 * or was frozen, and the remark. The constructor places the labels and the assign method fills
 * them. `heightFor` measures the same remark without a cell, so it must change whenever the layout
 * does.
 */
#include "account/history/IncomeRecordCell.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

namespace {

constexpr qreal fontSize = 15;

QString kindName(const Text& status)
{
    // The list position is the status less one: 1 gives "充值" and 8 gives "退款". Outside the list
    // `value` returns an empty string, so 0 or 9 leaves the label blank.
    static const QStringList names = {"充值", "投资", "回款", "提现", "奖励", "变现交易", "免费提现额度", "退款"};
    return names.value(status.integer() - 1);
}

StyledText remarkOf(const IncomeRecordModel& record)
{
    if (!record.remark.isPresent())
        return {};
    // The first four characters, which are the caption, its colon and one space, turn grey; the
    // remark itself keeps the label's colour.
    return StyledText(QString("备注:  %1").arg(record.remark)).style(0, 4, Colors::grey99);
}

StyledText incomingOf(const IncomeRecordModel& record)
{
    // An incoming `money_change` takes the left label even where `money_change1` is present too.
    if (record.money_change.isPresent() && record.show_type.integer() == 1)
        return record.money_change + " 存入";
    // With 1 only the suffix is coloured, with 2 the whole text; any other value shows the bare
    // `money_change1`.
    const qint64 look = record.money_change1.isPresent() ? record.show_type1.integer() : 0;
    if (look == 1)
        return StyledText(record.money_change1).append(" 解冻", {255, 115, 0});
    if (look == 2)
        return {record.money_change1 + " 解冻", {87, 201, 0}};
    return record.money_change1;
}

QString outgoingOf(const IncomeRecordModel& record)
{
    const qint64 direction = record.show_type.integer();
    if (!record.money_change.isPresent() || direction == 1)
        return {};
    // "50.00" becomes "50.00 支出" for 2 and "50.00 冻结" for 3; other values add no suffix. Direction
    // 1 has already returned, as that amount belongs on the left.
    return record.money_change + (direction == 2 ? " 支出" : direction == 3 ? " 冻结" : "");
}

} // namespace

IncomeRecordCell::IncomeRecordCell()
{
    highlightsWhenPressed = false;
    setBackgroundColor(Colors::background);
    add(Colors::green)->pin().left(15).width(1).fillY();
    View* dot = add(Colors::green);
    dot->setCornerRadius(7.5);
    // The centre lies at 8 + 7.5 = 15.5 across, the middle of the line, and at 12.5 + 7.5 = 20
    // down, level with the middle of the status label.
    dot->setFrame(8, 12.5, 15, 15);

    statusLab = add<Label>("", 16, Colors::grey33);
    statusLab->pin().left(30).top(10).height(20);
    timeLab = add<Label>("", 14, Colors::grey99);
    timeLab->pin().after(statusLab, 8).right(10).matchY(statusLab);

    View* box = add(Qt::white);
    box->setBorder(0.5, Colors::greyE8);
    box->pin().left(30).right(10).top(40).bottom(10);
    leftMoneyLab = box->add<Label>("", fontSize, Colors::orange);
    leftMoneyLab->pin().left(10).top().height(40);
    rightMoneyLab = box->add<Label>("", fontSize, Colors::green, Qt::AlignRight);
    rightMoneyLab->setShrinksToFit(true);
    rightMoneyLab->pin().after(leftMoneyLab, 5).right(10).top().height(40);
    box->add(Colors::greyD8)->pin().fillX(10).top(40).height(0.5);

    auto* caption = box->add<Label>("可用余额(元):", fontSize, Colors::grey99);
    caption->pin().left(10).top(50).height(20);
    availableMoneyValueLab = box->add<Label>("", fontSize, Colors::grey55);
    availableMoneyValueLab->pin().after(caption, 10).right(10).matchY(caption);
    remarkTitleLab = box->add<Label>("", fontSize, Colors::grey55);
    remarkTitleLab->setNumberOfLines(0);
    remarkTitleLab->pin().fillX(10).below(caption, 5);
}

qreal IncomeRecordCell::heightFor(const IncomeRecordModel& record)
{
    // The 60 is what the layout takes from the screen's width: 30 and 10 around the box, then 10
    // on either side of the remark inside it.
    const qreal remark = textSize(remarkOf(record), systemFont(fontSize), screenWidth() - 60).height();
    // The remark starts 115 down: 40 to the box, then 50 + 20 + 5 within it. The 10 below the box
    // and 10 to spare make 135. The text counts for at least 20, so a measured 10 gives 155, while
    // 35.4 gives 135 + 37 = 172.
    return 135 + std::max(std::ceil(remark) + 1, 20.0);
}

void IncomeRecordCell::incomeRecordCellAssignValueWithModel(const IncomeRecordModel& record)
{
    statusLab->setText(kindName(record.status));
    timeLab->setText(record.ctime);
    leftMoneyLab->setText(incomingOf(record));
    rightMoneyLab->setText(outgoingOf(record));
    availableMoneyValueLab->setText(record.amount);
    remarkTitleLab->setText(remarkOf(record));
}
