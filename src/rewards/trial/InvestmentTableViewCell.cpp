/*
 * Shows an investment made with trial money on a card that grows with the wrapped text of its
 * expected earnings. If a total of pending earnings is given, it takes a line at the top and the
 * rest moves down. heightFor works without a cell, so its numbers must follow the layout in the
 * constructor and in reloadViewData.
 */
#include "rewards/trial/InvestmentTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

namespace {

constexpr qreal fontSize = 14;
/// What the card and the caption take from the width of the expected earnings.
constexpr qreal earningsMargins = 138;

// Both measured and shown, so the two must share it. The yield has to stay in front, because
// reloadViewData colours the text's first characters by the yield's length.
QString expectedEarnings(const FinancialGoldInvestRecordModel& record)
{
    return QString("%1元  (%2)").arg(record.yield, record.info);
}

} // namespace

qreal InvestmentTableViewCell::heightFor(const FinancialGoldInvestRecordModel& record, const Text& earnValue)
{
    const QSizeF text = textSize(expectedEarnings(record), systemFont(fontSize), screenWidth() - earningsMargins);
    // Without a total, the card leaves 40 above and 20 below, and the label 63 and 17 inside it,
    // which makes 140; a total moves the card down by 20. A text 17 high thus gives 158 or 178,
    // with 1 to spare for the label.
    return (earnValue.isPresent() ? 160 : 140) + text.height() + 1;
}

InvestmentTableViewCell::InvestmentTableViewCell()
    : RewardTimelineCell(Colors::grey(243), Colors::green)
    , yearLabel(add<Label>("", fontSize, Colors::grey99))
    , waitTitleLabel(add<Label>("待收收益(元):", fontSize, Colors::grey(0x11)))
    , waitValueLabel(add<Label>("", fontSize, Colors::orange))
{
    yearLabel->pin().left(30).size(200, 20);
    waitValueLabel->pin().top(20).right(10).height(20);
    waitTitleLabel->pin().before(waitValueLabel, 5).matchY(waitValueLabel);

    // Without a caption this makes a value label, in a darker grey, for reloadViewData to fill.
    const auto addText = [this](qreal top, const QString& caption = {}) {
        auto* label = whiteView->add<Label>(caption, fontSize, caption.isEmpty() ? Colors::grey55 : Colors::grey99);
        label->pin().left(10).top(top).height(25);
        return label;
    };
    Label* investTitleLabel = addText(10, "投资项目:");
    investValueLabel = addText(10);
    investValueLabel->pin().after(investTitleLabel, 10).right(10);

    accountLabel = addText(35);
    accountLabel->pin().width(77);
    accountLabel->setShrinksToFit(true);
    View* separator = whiteView->add(Colors::greyD8);
    separator->pin().left(90).size(1.5, 15).centerYOn(accountLabel);
    timeDaysLabel = addText(35);
    timeDaysLabel->pin().after(separator, 10).right(10);

    addText(60, "预期收益:");
    expectValueLabel = addText(63);
    expectValueLabel->setNumberOfLines(0);
    // addText has already fixed a top and a height of 25. resetY drops them, so that the label
    // stretches with the card. The insets 88 and 10 are part of earningsMargins and must change
    // together with it.
    expectValueLabel->pin().left(88).right(10).resetY().top(63).bottom(17);
}

void InvestmentTableViewCell::reloadViewData(const FinancialGoldInvestRecordModel& record, const Text& earnValue)
{
    const bool isShowEarn = earnValue.isPresent();
    waitTitleLabel->setVisible(isShowEarn);
    waitValueLabel->setVisible(isShowEarn);
    waitValueLabel->setText(earnValue);
    // Positions are set in both cases, since a reused cell may come from a row with the other
    // layout.
    roundView->pin().top(isShowEarn ? 40 : 20);
    yearLabel->pin().top(isShowEarn ? 38 : 20);
    whiteView->pin().top(isShowEarn ? 60 : 40).bottom(20);

    yearLabel->setText(record.ctime);
    investValueLabel->setText(record.prj_name.isPresent() ? "体验项目" + record.prj_name : QString());
    accountLabel->setText(record.money.isPresent() ? record.money + "元" : QString());
    timeDaysLabel->setText(record.muji_day);

    StyledText earnings(record.info.isPresent() && record.money.isPresent() ? expectedEarnings(record) : QString());
    // Colours the yield alone: for a yield of "1.20" the first 4 characters, without the unit.
    if (record.status == "1")
        earnings.style(0, record.yield.size(), Colors::orange);
    expectValueLabel->setText(earnings);
}
