/*
 * Turns an offer into a table of sections, with a mark on at most the chosen rewards. `sectionsOf`
 * runs once, at construction, and prepares each row with its texts and its `RewardChoice`. From
 * then on the table's callbacks read `m_sections` and `m_choice` alone. A tap changes `m_choice`,
 * tells the delegate and reloads the table, which is how the mark moves.
 */
#include "invest/reward/ChooseRewardView.h"

#include "Tools/Colors.h"

namespace {

constexpr qreal lineHeight = 45;

StyledText amountText(const char* prefix, const QString& amount)
{
    return StyledText(prefix).append(amount, QColor(255, 161, 0)).append("元");
}

// An empty date gives an empty text, as otherwise the suffix would stand alone.
QString expiryText(const QString& date)
{
    return date.isEmpty() ? QString() : date + "过期";
}

} // namespace

ChooseRewardCell::ChooseRewardCell()
    : oneLabel(add<Label>())
    , tooLabel(add<Label>(QString(), 11, Colors::grey99, Qt::AlignHCenter))
    , thrLabel(add<Label>(QString(), 11, Colors::grey99, Qt::AlignHCenter))
    , chooseView(add<ImageView>("payviewlogo"))
{
    highlightsWhenPressed = false;
    oneLabel->setFont(systemFont(11));
    chooseView->setAccessibleName("已选择");
    // The columns are laid out from the right: the mark, the expiry, then the amount. `oneLabel`
    // gets its place in `setModel`, because its right edge depends on the kind of reward.
    chooseView->pin().size(17, 17).right(13).centerY();
    thrLabel->pin().fillY().before(chooseView, 2).width(scaled(88));
    tooLabel->pin().fillY().before(thrLabel).width(scaled(96));
    for (Label* label : {oneLabel, tooLabel, thrLabel})
        label->setShrinksToFit(true);
    addLine(QColor(189, 189, 191))->pin().left(10).bottom();
}

void ChooseRewardCell::setModel(const Model& model, bool isChosen)
{
    const bool isRedPacket = model.choice.reward_type == RewardType::redPacket;
    oneLabel->setText(isRedPacket ? model.amount : model.name);
    oneLabel->setTextColor(isRedPacket ? Qt::black : Colors::grey99);
    // A red packet has no name, so its amount stands in the first column, which then stretches
    // over the emptied second one up to the expiry. Text, colour and edges are set for both kinds
    // each time, since a reused cell may have shown the other kind.
    oneLabel->pin().fillY().left(40).before(isRedPacket ? thrLabel : tooLabel);
    tooLabel->setText(isRedPacket ? StyledText() : model.amount);
    thrLabel->setText(model.expiry);
    chooseView->setVisible(isChosen);
}

ChooseRewardView::ChooseRewardView(const InvestRewardInfoModel& offer)
    : m_sections(sectionsOf(offer))
    , m_choice(offer.choice())
{
    setBackgroundColor(Qt::white);
    rowHeight = lineHeight;
    numberOfSections = [this] { return m_sections.size(); };
    numberOfRows = [this](int section) { return m_sections[section].rows.size(); };
    heightForHeader = [](int) { return lineHeight; };
    viewForHeader = [this](int section) { return makeHeader(m_sections[section]); };
    cellForRow = [this](IndexPath path) {
        const ChooseRewardCell::Model& row = m_sections[path.section].rows[path.row];
        auto* cell = dequeue<ChooseRewardCell>();
        // The mark is found by comparing choices and not positions, so the service's preselection
        // is marked from the first load.
        cell->setModel(row, row.choice == m_choice);
        return cell;
    };
    didSelectRow = [this](IndexPath path) {
        const RewardChoice tapped = m_sections[path.section].rows[path.row].choice;
        m_choice = tapped == m_choice ? RewardChoice() : tapped;
        if (deleagte)
            deleagte->passid(m_choice);
        reloadData();
    };
    // Comes last, because the table needs the callbacks above to fill itself.
    reloadData();
}

// The red packet and the full-reduction ticket get a section only when they are offered. The
// coupon section is added in any case, so its header shows even above an empty list.
QList<ChooseRewardView::Section> ChooseRewardView::sectionsOf(const InvestRewardInfoModel& offer)
{
    QList<Section> sections;
    if (const auto& packet = offer.hongbao) {
        // The choice of a red packet carries its type but no id.
        const ChooseRewardCell::Model row{{RewardType::redPacket}, {}, amountText("使用红包", packet->amount)};
        sections << Section{"红包", "zup_myinvest_redpacketicon", {row}};
    }
    if (const auto& ticket = offer.manjian_ticket) {
        const ChooseRewardCell::Model row{{RewardType::fullReduction, ticket->reward_id},
                                          ticket->reward_name,
                                          amountText("使用奖励", ticket->amount),
                                          expiryText(ticket->expire_time)};
        sections << Section{"满减券", "zup_myinvest_jianxiicon", {row}};
    }
    // Counts the sections collected so far to pick its icon, so it has to stay below the two
    // blocks above.
    Section coupons{"加息券", sections.size() == 2 ? "zup_myinvest_jiaxiicon" : "zup_myinvest_redpacketicon"};
    for (const JixXiSingleModel& coupon : offer.jiaxi.list) {
        coupons.rows << ChooseRewardCell::Model{{RewardType::rateCoupon, coupon.id},
                                                coupon.reward_name,
                                                amountText("预期奖励", coupon.amount),
                                                expiryText(coupon.expire_date)};
    }
    return sections << coupons;
}

View* ChooseRewardView::makeHeader(const Section& section)
{
    auto* header = new View(Qt::white);
    header->addLine(QColor(0, 84, 176));
    header->add<ImageView>(section.icon)->pin().left(18).centerY();
    // The same left edge as `oneLabel` in the rows, which lines the title up with them.
    header->add<Label>(section.title, 17, Colors::grey66)->pin().left(40).centerY();
    return header;
}
