/*
 * Builds and fills the card of one investment in a list. The constructor lays out the bands once,
 * from top to bottom, each pinned below the one before, with labels still empty.
 * investNormalCellReloadWithModle then writes a record into them; one card may serve many records,
 * so it sets texts, colours and visibility afresh each time. heightFor gives the row's height
 * without a card, from fixed sums that have to match the heights of the bands. Taps on the two
 * buttons go to investDelegate with the card's indexPath.
 */
#include "records/investments/InvestRecordListNormalCell.h"

#include "Tools/Colors.h"

namespace {

constexpr qreal cardMargin = 8;
constexpr qreal inset = 15;
constexpr qreal activityWidth = 30.5;

Picture seriesBadge(const QString& series)
{
    // Any series other than "1" or "2", an empty one included, gets the third badge.
    return series == "1" ? "投资记录-Tavlin系" : series == "2" ? "投资记录-Kolm系" : "投资记录-Brisa系";
}

/// The text with its last characters, the unit, small and grey.
StyledText withUnit(const QString& text, qsizetype unitLength)
{
    // The unit is counted back from the end: "3个月" with a unit of 2 is styled from position 1, and
    // the digit keeps the label's own look.
    return StyledText(text).style(text.size() - unitLength, unitLength, Colors::grey99, systemFont(scaled(9)));
}

StyledText netValue(const QString& caption, const Text& value)
{
    // An absent value gives an empty text, so that no caption stands without its number.
    return value.isPresent() ? StyledText(caption).append(value, Colors::green) : StyledText();
}

// Changes colours alone. Whether a tap leads anywhere is decided by the list's owner, which checks
// hasRepayPlan or hasContract again.
void showAvailable(Button* button, bool isAvailable)
{
    button->setTitleColor(isAvailable ? Colors::greyAA : QColor(0xD1, 0xD0, 0xD0));
    button->setBackgroundColor(isAvailable ? QColor(Qt::transparent) : QColor(0xEA, 0xE9, 0xE9));
}

} // namespace

InvestRecordListNormalCell::InvestRecordListNormalCell()
    : m_card(add(QColor(Qt::white)))
{
    setBackgroundColor(Colors::greyF0);
    highlightsWhenPressed = false;
    m_card->setBorder(0.5, Colors::line);
    m_card->pin().fillX(cardMargin).top(17.5).bottom();

    // The order matters: addButtons hangs its buttons on m_rewardTips, which addAmounts has to
    // make first.
    addAmounts(addTerms(addHeading()));
    addFootnotes(addButtons());
}

qreal InvestRecordListNormalCell::heightFor(const InvestRecordListModel& record)
{
    // Without tips and net values the bands take 17.5 above the card, 37 for the bar, 45, 35, 44
    // for the amounts, 40 for the buttons and 30 for the deal time: 248.5 plus two separators,
    // within 257. The tips line adds 17.5, hence 18. A new band height needs a new sum here.
    return (record.reward_type_tips.isPresent() ? 275 : 257) + (record.hasNetValues() ? 30 : 0);
}

View* InvestRecordListNormalCell::addSeparator(View* above)
{
    View* line = m_card->addLine(Colors::line);
    line->pin().fillX(inset).below(above);
    return line;
}

View* InvestRecordListNormalCell::addHeading()
{
    View* bar = m_card->add(Colors::grey(0xF7));
    // Half a point inside the card, to leave its 0.5 border uncovered.
    bar->pin().fillX(0.5).top(0.5).height(36.5);
    m_series = m_card->add<ImageView>(Picture(), ContentMode::AspectFit);
    m_series->setFrame(0, 0, 45, 33);
    m_nextRepayment = bar->add<Label>("", scaled(13), Colors::green, Qt::AlignRight);
    m_nextRepayment->pin().left(105).right(inset).fillY();

    // The title's width, and the icon's left edge and height, are left open here; showTitle pins
    // them for each record.
    m_title = m_card->add<Label>("", boldFont(scaled(13)), Colors::grey33);
    m_title->setShrinksToFit(true);
    m_title->pin().left(inset).below(bar).height(45);
    m_activity = m_card->add<ImageView>(Picture(), ContentMode::AspectFit);
    m_activity->pin().width(activityWidth).centerYOn(m_title);
    return addSeparator(m_title);
}

View* InvestRecordListNormalCell::addTerms(View* above)
{
    m_rate = m_card->add<Label>("", scaled(13), Colors::grey66);
    m_rate->pin().left(inset).width(60).below(above).height(35);
    m_rewardBadge = m_card->add<Label>("", scaled(9.5), Colors::orange, Qt::AlignHCenter);
    m_rewardBadge->setBorder(1, Colors::orange);
    m_rewardBadge->setCornerRadius(10);
    m_rewardBadge->setPadding(5);
    m_rewardBadge->pin().after(m_rate).size(80, 20).below(above, 8);
    m_term = m_card->add<Label>("", scaled(13), Colors::grey66, Qt::AlignHCenter);
    m_term->pin().after(m_rewardBadge).width(scaled(40)).matchY(m_rate);
    m_repayWay = m_card->add<Label>("", scaled(10.5), Qt::black, Qt::AlignRight);
    m_repayWay->pin().after(m_term).right(inset).matchY(m_rate);
    for (Label* label : {m_rate, m_rewardBadge, m_term, m_repayWay})
        label->setShrinksToFit(true);
    return addSeparator(m_rate);
}

void InvestRecordListNormalCell::addAmounts(View* above)
{
    const auto addAmount = [&](const QString& caption, const Anchor& left) {
        auto* amount = m_card->add<Label>("", scaled(12), Colors::orange);
        // The separator above is inset on both sides, so half its width is half the space between
        // the insets, not half the card.
        amount->pin().left(left).width(above->widthAnchor() / 2).below(above, 9).height(17.5);
        m_card->add<Label>(caption, scaled(10.5), Colors::greyAA)->pin().matchX(amount).below(amount).height(17.5);
        return amount;
    };
    m_invested = addAmount("投资金额(元)", above->leftEdge());
    m_expected = addAmount("预期到期收回(元)", above->centerXAnchor());
    m_rewardTips = m_card->add<Label>("", 13, Colors::orange);
    // The gap of 17.5 is taken up by the caption under the amount.
    m_rewardTips->pin().fillX(inset).below(m_invested, 17.5).height(0);
}

View* InvestRecordListNormalCell::addButtons()
{
    const auto addButton = [this](const QString& title, void (InvestRecordListNormalCellDelegate::*report)(IndexPath)) {
        auto* button = m_card->add<Button>(title, boldFont(15));
        button->setBorder(1, Colors::line);
        button->setCornerRadius(15);
        // With 12 outside each button, this leaves 24 between them: on a card 359 wide each button
        // gets 155.5.
        button->pin().width(m_card->widthAnchor() / 2 - 24).below(m_rewardTips, 10).height(30);
        button->onTap = [this, report] {
            // indexPath is read at the tap and not captured, because the card may by then show
            // another row.
            if (investDelegate)
                (investDelegate.get()->*report)(indexPath);
        };
        return button;
    };
    using Delegate = InvestRecordListNormalCellDelegate;
    m_planButton = addButton("还款计划", &Delegate::investRecordListNormalCellRepayListWithIndexPath);
    m_planButton->pin().left(12);
    m_contractButton = addButton("电子合同", &Delegate::investRecordListNormalCellCheckContractWithIndexPath);
    m_contractButton->pin().right(12);
    return m_planButton;
}

void InvestRecordListNormalCell::addFootnotes(View* above)
{
    m_dealTime = m_card->add<Label>("", scaled(10.5), Colors::grey99);
    m_dealTime->pin().fillX(inset).below(above, 10).height(20);
    m_worth = m_card->add<Label>("", 13);
    m_worth->pin().left(inset).right(m_card->centerXAnchor() - 2.5).below(m_dealTime).height(37.5);
    m_lastWorth = m_card->add<Label>("", 13);
    m_lastWorth->pin().after(m_worth, 5).right(inset).matchY(m_worth);
}

void InvestRecordListNormalCell::investNormalCellReloadWithModle(const InvestRecordListModel& record)
{
    m_series->setImage(seriesBadge(record.prj_series));
    m_nextRepayment->setText(record.date_next_repayment);
    showTitle(record);

    m_rate->setText(withUnit(record.rate, 1));
    m_rewardBadge->setText(QString("含%1%奖励").arg(record.reward_money_rate));
    m_rewardBadge->setVisible(!record.reward_money_rate.isEmpty());
    // "个月" is two characters long; any other unit is taken to be one.
    m_term->setText(withUnit(record.time_limit_view, record.time_limit_view.contains("个月") ? 2 : 1));
    m_repayWay->setText(record.repay_way_display);

    m_invested->setText(record.money);
    // An expected return of "0" is shown like an absent one, as "--".
    m_expected->setText(record.incoming == "0" ? QString("--") : record.incoming.orElse("--"));
    const bool hasTips = record.reward_type_tips.isPresent();
    m_rewardTips->setText(QString("(%1)").arg(record.reward_type_tips));
    m_rewardTips->setVisible(hasTips);
    // The buttons hang below this label, so a height of 0 moves them and the footnotes up, in step
    // with heightFor.
    m_rewardTips->pin().height(hasTips ? 17.5 : 0);

    showAvailable(m_planButton, record.hasRepayPlan());
    showAvailable(m_contractButton, record.hasContract());
    m_dealTime->setText(record.date_deal.isPresent() ? QString("成交时间: " + record.date_deal) : QString());
    m_worth->setText(netValue("当期净值(元):", record.worth_view));
    m_lastWorth->setText(netValue("最新净值(元):", record.last_worth_view));
    for (Label* label : {m_worth, m_lastWorth})
        label->setVisible(record.hasNetValues());
}

void InvestRecordListNormalCell::showTitle(const InvestRecordListModel& record)
{
    QStringList parts{record.prj_type_display, record.prj_name};
    // Drops empty parts, so that a record with only a name gets no stray dash.
    parts.removeAll(QString());
    m_title->setText(parts.join('-'));
    // A long title gets smaller rather than push the activity's icon off the card.
    const qreal room = screenWidth() - 2 * (cardMargin + inset) - (record.hasActivity() ? activityWidth : 0);
    // On a screen 375 wide the room is 375 - 46 - 30.5 = 298.5 with an activity and 329 without.
    // The 5 is slack around the measured text.
    m_title->pin().width(std::min(textSize(m_title->text(), m_title->font()).width() + 5, room));

    m_activity->setVisible(record.hasActivity());
    if (const QString icon = record.activity_ext_info.icon; record.hasActivity() && !icon.isEmpty()) {
        m_activity->setImageUrl(icon);
        m_activity->pin().after(m_title, 2).height(29);
    } else {
        m_activity->setImage("zup_hd");
        m_activity->pin().after(m_title, 5).height(15);
    }
}
