#include "rewards/packets/MyRedPacketCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

namespace {

/// How the row tells its kind of movement.
struct Movement {
    QString word;
    QColor color{255, 115, 0};
    QString caption = "有效日期:";
    QString detail;
    bool offersRules = true;
};

Movement movementOf(const MyRedPacketModel& model)
{
    const auto memoOr = [&](const QString& word) { return model.memo.isEmpty() ? word : model.memo; };
    const qint64 type = model.type.integer();
    const qint64 status = model.status.integer();
    if (type == 1 && status == 1)
        return {.word = memoOr("存入"), .detail = model.fetch_time};
    if (type == 2)
        return {memoOr("支出"), {87, 201, 0}, "项目名称:", model.ext.prj_name, false};
    if (type == 1 && status == 2)
        return {memoOr("失效"), Colors::grey66, "失效日期:", model.fetch_time, false};
    return {};
}

/// Half of the card, within its margins.
qreal columnWidth()
{
    return (screenWidth() - 60) / 2;
}

} // namespace

MyRedPacketCell::MyRedPacketCell()
    : RewardTimelineCell(Colors::background, {28, 143, 232})
    , packetTypeLab(add<Label>("", 12, QColor(5, 122, 232)))
    , timeLab(add<Label>("", 12))
    , moneyValueLab(whiteView->add<Label>("", 17))
    , moneyTypeLab(whiteView->add<Label>("", 12))
    , leftPartTitleLab(whiteView->add<Label>("", 10))
    , leftPartValueLab(whiteView->add<Label>("", 10))
    , rightPartTitleLab(whiteView->add<Label>("红包规则:", 10))
    , rightPartValueBtn(whiteView->add<Button>("查看", 13, dialogTint))
    , serialNumLab(whiteView->add<Label>("", 10))
{
    packetTypeLab->pin().left(30).top(10).height(20);
    timeLab->pin().after(packetTypeLab, 15).right(10).matchY(packetTypeLab);
    whiteView->pin().top(35).height(100);

    moneyValueLab->pin().left(10).top(5).height(30);
    moneyTypeLab->pin().after(moneyValueLab, 5).right().matchY(moneyValueLab);
    moneyTypeLab->setNumberOfLines(2);
    whiteView->addLine(Colors::greyE8)->pin().top(40).height(1.5);

    leftPartTitleLab->setFrame(10, 45, columnWidth(), 15);
    leftPartValueLab->pin().left(10).top(60).height(15);
    rightPartTitleLab->setFrame(columnWidth() + 20, 45, columnWidth(), 15);
    rightPartValueBtn->setFrame(columnWidth() + 20, 60, 50, 15);
    rightPartValueBtn->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightPartValueBtn->touchMargin = 10;
    rightPartValueBtn->onTap = [this] { notify(onLookRules); };
    whiteView->addLine(Colors::greyE8)->pin().top(80).height(0.5);
    serialNumLab->setFrame(10, 80, 250, 20);
}

void MyRedPacketCell::myRedPacketCellAssignValueWithModel(const MyRedPacketModel& model)
{
    packetTypeLab->setText(model.ext.bonus_type_name);
    packetTypeLab->pin().width(std::clamp(packetTypeLab->naturalSize().width(), 60.0, screenWidth() - 180));
    timeLab->setText(model.ctime);
    moneyValueLab->setText(model.amount);
    moneyValueLab->pin().width(std::min(moneyValueLab->naturalSize().width(), 200.0) + 1);
    serialNumLab->setText("资金流水号:" + model.serial_no);

    const Movement movement = movementOf(model);
    moneyValueLab->setTextColor(movement.color);
    moneyTypeLab->setTextColor(movement.color);
    moneyTypeLab->setText(movement.word);
    leftPartTitleLab->setText(movement.caption);
    leftPartValueLab->setText(movement.detail);
    leftPartValueLab->pin().width(movement.offersRules ? columnWidth() : 220);
    rightPartTitleLab->setVisible(movement.offersRules);
    rightPartValueBtn->setVisible(movement.offersRules);
}
