// What the pay sheet's card shows in each of its modes.

#include "invest/pay/PayBanViewNew.h"

#include "Tools/Colors.h"
#include "core/Keys.h"
#include "invest/pay/PayPasswordBoxes.h"
#include "invest/reward/ChooseRewardManager.h"
#include "platform/Notifications.h"
#include "ui/AppCheckBox.h"

namespace {

// These index m_lines on the invest card, so their order must match the list that
// layoutInvestContentView assigns at its end.
enum InvestLine { AmountLine, BalanceLine, RewardLine, RateLine, ReturnLine };

const QColor lineGrey = Colors::grey(125);
const QColor captionGrey = Colors::grey(135);
const QColor linkBlue(77, 77, 242);

/// What the invest card says with one reward, or with none.
struct Figures {
    QString reward;
    QString balance;
    QString rate;
    QString benxi;
};

// Picks the entry for the offer's chosen type. The generic lambda reads the same three fields from
// whichever model it gets, so a new kind of reward needs those names too. A red packet or ticket
// that is absent from the offer is replaced by a default model.
Figures figuresOfChoice(const InvestRewardInfoModel& offer)
{
    const auto of = [](const QString& reward, const auto& entry) {
        return Figures{reward, entry.remain_money, entry.total_rate, entry.benxi};
    };
    if (offer.reward_type == RewardType::redPacket) {
        const auto packet = offer.hongbao.value_or(HongBaoModel());
        return of("使用红包(元) : " + packet.amount, packet);
    }
    if (offer.reward_type == RewardType::fullReduction) {
        const auto ticket = offer.manjian_ticket.value_or(JixXiSingleModel());
        return of("使用满减券(元) : " + ticket.amount, ticket);
    }
    // The chosen coupon is found by matching its `id`, not its `reward_id`, with the offer's
    // reward_id. Without a match `chosen` stays a default model, and if two coupons match, the
    // later one wins.
    if (offer.reward_type == RewardType::rateCoupon) {
        JixXiSingleModel chosen;
        for (const JixXiSingleModel& coupon : offer.jiaxi.list) {
            if (coupon.id == offer.reward_id)
                chosen = coupon;
        }
        return of("使用加息券 " + chosen.reward_name, chosen);
    }
    // Type "0" ends here, and so would a type that none of the branches above knows.
    return of("不使用奖励", offer.no_use);
}

/// The size of a sheet's lines of figures. On the shortest screen a line is only 18 high, and one size less leaves
/// room between them.
qreal figureSize()
{
    return screenHeight() <= 480 ? 13 : 14;
}

Label* addFittingLabel(View* parent, const QFont& font, const QColor& color)
{
    auto* label = parent->add<Label>(QString(), font, color);
    label->setShrinksToFit(true);
    return label;
}

} // namespace

// On a screen 480 high a length stays as it is; on one 960 high, units(35) gives 70.
qreal PayBanViewNew::units(qreal length)
{
    return screenHeight() / 480 * length;
}

// Returns the rule so that the caller can hang the next row from it, which is how the invest card
// stacks its rows.
View* PayBanViewNew::addRule(View* above, qreal leftInset)
{
    View* rule = m_card->addLine(Colors::greyE0);
    rule->pin().left(leftInset).right(18).below(above);
    return rule;
}

// The constructor's closing setState uses m_boxes, and addButtons pins its buttons to it, so a
// card layout must call this before either.
void PayBanViewNew::layoutPassWdView(View* above, qreal gap)
{
    m_last = m_boxes = m_card->add<PayPasswordBoxes>("zup_setpaypwd_back_image", 16);
    m_boxes->pin().fillX(20).below(above, gap).height(units(35));
}

// The new link becomes m_last, so the lowest link on a card has to be added last for placeCard to
// reach below it.
Button* PayBanViewNew::addLink(qreal fontSize, const QColor& color, bool isServiceCompact)
{
    auto* link = m_card->add<Button>(QString(), fontSize, color);
    link->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title is read at the tap, not here, because links are made empty and get their titles
    // later.
    link->onTap = [=, this] { gotoConcart(link->title(), isServiceCompact); };
    m_last = link;
    return link;
}

// The given height is a minimum. If m_last ends at 300 and 290 is asked for, the card becomes 304
// high. Call it after the texts and links are set, since they can move m_last.
void PayBanViewNew::placeCard(qreal height)
{
    m_card->pin().height(std::max(height, m_last->frame().bottom() + 4));
}

// Builds the rows empty, each pinned below the one before; reloadPayView puts in the texts. The
// password boxes come before the agreement line because that line is pinned to them.
void PayBanViewNew::layoutInvestContentView()
{
    auto* title = m_card->add<Label>("请输入支付密码", boldFont(units(14)), Qt::black, Qt::AlignHCenter);
    title->pin().fillX(60).top().height(units(35));
    auto* close = Button::withImage("zup_nav_return", "关闭");
    m_card->addSubview(close);
    close->setImageSize({13.5, 13.5});
    close->pin().left().width(60).matchY(title);
    close->onTap = [this] { disShow(); };

    const QFont font = systemFont(scaled(12));
    Label* amount = addFittingLabel(m_card, font, Colors::grey66);
    amount->pin().fillX(18).below(addRule(title)).height(units(25));

    // Answers the text label rather than the row, so the caller reaches the row through
    // superview(). The text starts at 22 to leave room for the icon.
    const auto addRow = [&](View* rule, const Picture& icon) {
        View* row = m_card->add();
        row->pin().fillX(18).below(rule).height(units(25));
        row->add<ImageView>(icon)->pin().left().centerY();
        Label* text = addFittingLabel(row, font, Colors::grey77);
        text->pin().left(22).right().fillY();
        return text;
    };
    Label* balance = addRow(addRule(amount), "zup_banance_sign");
    Label* reward = addRow(balance, "zup_award_sign");
    m_rewardRow = reward->superview();
    // This rule belongs to the reward row itself, so it disappears together with the row when
    // there is no reward to show.
    m_rewardRow->addLine(Colors::greyE0)->pin().left(22);
    m_rewardRow->onTap = [this] { handleFromRewardViewTap(); };
    m_rewardArrow = m_rewardRow->add<ImageView>("zup_pay_jiaxi_arrow");
    m_rewardArrow->pin().right(1).centerY();
    reward->pin().before(m_rewardArrow, 5);

    Label* rate = addFittingLabel(m_card, systemFont(units(9)), Colors::grey66);
    // The rate ends 2 before the card's centre and the return starts 4 further on, which splits
    // the line evenly between them.
    rate->pin().left(18).right(m_card->centerXAnchor() - 2).below(addRule(m_rewardRow)).height(units(20));
    Label* benxi = addFittingLabel(m_card, rate->font(), Colors::grey66);
    benxi->setAlignment(Qt::AlignRight);
    benxi->pin().after(rate, 4).right(18).matchY(rate);
    m_lines = {amount, balance, reward, rate, benxi};

    layoutPassWdView(rate, 2);
    auto* introduction = m_card->add<Label>("支付成功表示同意并接受", units(9), Colors::grey77);
    introduction->pin().left(18).below(m_boxes, 5).height(25);
    m_link = addLink(units(9), Colors::green, false);
    m_link->pin().after(introduction).matchY(introduction);
}

// Stores the data first, because layoutRewardInfoView falls back on m_investData, both here and
// when it runs again after a reward has been chosen.
void PayBanViewNew::reloadPayView(const PayBanViewInvestDataManager& data)
{
    m_investData = data;
    const bool isPreSale = isPreBuy(data.prospectModel);
    m_lines[AmountLine]->setText(StyledText(isPreSale ? "预售金额:  " : "投资金额:  ")
                                     .append("￥" + data.investCash, Colors::orange, systemFont(scaled(14))));
    const qreal saving = layoutRewardInfoView(fromJson<InvestRewardInfoModel>(data.prospectModel.reward_info));

    // In a pre-sale the title ends with a joining word that leads on to the second link.
    // gotoConcart cuts it off again when it takes the name out of the brackets.
    m_link->setTitle(QString(isPreSale ? "《%1》和" : "《%1》").arg(data.prospectModel.protocol_name));
    // The link's right edge can be judged only now that it has its title. A long name that would
    // pass this limit is pinned 8 from the card's edge instead.
    const qreal room = m_card->frame().width() - 8;
    if (m_link->frame().right() > room)
        m_link->pin().right(8);
    if (isPreSale) {
        Button* service = addLink(units(9), Colors::green, true);
        service->setTitle("《服务协议》");
        service->pin().after(m_link).matchY(m_link);
        // Without room beside the first link, the second one moves to a line of its own. The
        // vertical pins from matchY have to go before it can be placed below.
        if (service->frame().right() > room)
            service->pin().left(18).resetY().below(m_link, -5).height(20);
    }
    // On taller screens the card shrinks by the missing reward row: at a height of 960 that is 410
    // - 50 = 360. On the shortest screens it keeps its full height.
    placeCard(units(205) - (screenHeight() <= 480 ? 0 : saving));
}

// Fills the lines that depend on the reward and folds the reward row away when it has nothing to
// say. It runs on loading and again after a new choice, so it sets both the shown and the hidden
// state in full.
qreal PayBanViewNew::layoutRewardInfoView(const InvestRewardInfoModel& offer)
{
    // Only rate coupons open the choice. A red packet without coupons beside it is shown, but its
    // row has no arrow and takes no touches. Type "0" with an empty coupon list shows no row.
    const bool canChoose = !offer.jiaxi.list.isEmpty();
    const QStringList rewards{RewardType::redPacket, RewardType::fullReduction, RewardType::rateCoupon};
    const bool isShown = rewards.contains(offer.reward_type) || (canChoose && offer.reward_type == RewardType::none);
    const InvestProspectModel& prospect = m_investData.prospectModel;
    // Without a reward row the figures come from the prospect and the host's rate, which still
    // needs its percent sign; a reward's rate is used as it stands.
    const Figures figures =
        isShown ? figuresOfChoice(offer) : Figures{{}, prospect.usemoney, m_investData.yearRate + '%', prospect.benxi};

    m_lines[RewardLine]->setText(figures.reward);
    m_lines[BalanceLine]->setText("使用账户余额(元) : " + figures.balance);
    m_lines[RateLine]->setText(StyledText("预期年化利率: ").append(figures.rate, Colors::orange));
    m_lines[ReturnLine]->setText(StyledText("回款本息: ").append(figures.benxi + "元", Colors::orange));

    m_rewardRow->setVisible(isShown);
    // The lines below are pinned to this row, so it is the zero height that closes the gap, not
    // the hiding.
    m_rewardRow->pin().height(isShown ? units(25) : 0);
    m_rewardRow->touches = canChoose ? Touches::Take : Touches::None;
    m_rewardArrow->setVisible(canChoose);
    return isShown ? 0 : units(25);
}

void PayBanViewNew::handleFromRewardViewTap()
{
    // Nothing is observed unless the host has really opened a reward screen. While a password is
    // being checked the tap does nothing, so the figures can't change under a running payment.
    if (isLocked() || !delegate || !delegate->payBanViewdidGotoRewardView(this))
        return;
    Notifications::observe(this, Notices::rewardChosen, [this] {
        // The notice carries no reward, so the choice is fetched from the shared manager, and the
        // card is laid out again only if the manager reports a change.
        const ChooseRewardManager& rewards = ChooseRewardManager::shareChooseManager();
        if (rewards.fetchRewardChange())
            layoutRewardInfoView(rewards.fetchReward());
    });
}

// At a screen height of 480, units(18) is 18 and the minimum of 22 applies; at 960 the heading is
// 36 high.
Label* PayBanViewNew::addHeading(const QString& text)
{
    auto* title = m_card->add<Label>(text, boldFont(15), Qt::black, Qt::AlignHCenter);
    // Room under the words for a rule.
    title->pin().fillX().top(5).height(std::max(units(18), 22.0));
    return title;
}

// Needs m_boxes, below which the buttons are placed. It also sets m_commitButton and
// m_agreementBox, which stay null on cards without buttons; setState and checkInput test for that.
void PayBanViewNew::addButtons(const QString& commitTitle, qreal inset)
{
    const auto addButton = [this](const QString& title, const QColor& color) {
        auto* button = m_card->add<Button>(title, boldFont(units(13)));
        button->setBackgroundImage(Picture::filled(color));
        button->setCornerRadius(4);
        button->pin().below(m_boxes, 10).height(units(30));
        return button;
    };
    Button* cancel = addButton("取消", currentPayType == Liquidation ? captionGrey : Colors::grey(190));
    cancel->pin().left(inset).right(m_card->centerXAnchor() - 5);
    cancel->onTap = [this] { disShow(); };
    m_commitButton = addButton(commitTitle, Colors::orange);
    // The button wears this grey until setState enables it, which takes an accepted password.
    m_commitButton->setBackgroundImage(Picture::filled(captionGrey), Button::Disabled);
    m_commitButton->pin().after(cancel, 10).right(inset);
    m_commitButton->onTap = [this] { paybtn(); };

    m_agreementBox = m_card->add<AppCheckBox>();
    m_agreementBox->setTitle("我同意并接受");
    m_agreementBox->setFont(systemFont(11));
    m_agreementBox->setTitleColor(Qt::black);
    // The box starts ticked, so checkInput stops a commit only after the user has cleared it.
    m_agreementBox->setSelected(true);
    m_agreementBox->pin().left(25).below(cancel, 6).size(90, 20);
    m_link = addLink(11, linkBlue, false);
    m_link->pin().after(m_agreementBox, 2).right(4).matchY(m_agreementBox);
}

// Serves both appointments and withdrawals. Both have four lines: 18 units high without rules for
// an appointment, 26 with a rule above each for a withdrawal.
void PayBanViewNew::layoutAppointContentView(bool isAppointment)
{
    View* above = addHeading("请输入手机支付密码");
    for (int index = 0; index < 4; ++index) {
        Label* line = addFittingLabel(m_card, systemFont(figureSize()), lineGrey);
        line->pin().left(20).right(10).below(above, index == 0 ? 3 : 0).height(units(isAppointment ? 18 : 26));
        // The rule is moved to the top edge of its line. For the first line that lies 3 below the
        // heading, where the line itself begins.
        if (!isAppointment)
            addRule(above)->pin().top(line->topEdge());
        m_lines << line;
        above = line;
    }
    layoutPassWdView(above, 3);
    // A withdrawal has no buttons: a good password commits it.
    if (!isAppointment)
        return;

    m_lines[0]->setText("预约产品:");
    // Dropping the left and right pins lets the label shrink to its words, so that the picture can
    // stand right after them.
    m_lines[0]->pin().resetX().left(20);
    m_card->add<ImageView>("yuyue_product.png")
        ->pin()
        .size(scaled(16), scaled(16))
        .after(m_lines[0], 4)
        .centerYOn(m_lines[0]);
    addButtons("确认", 20);
    m_link->setTitle("《预约规则管理》");
    // Added after the first link and placed below it, this one is m_last and so decides how far
    // down the card must reach.
    Button* contract = addLink(11, linkBlue, true);
    contract->setTitle("《应收账款转让及回购合同》");
    contract->pin().matchX(m_link).below(m_link, -3).height(18);
}

void PayBanViewNew::reloadAppointPayView(const PayBanViewAppointDataManager& data)
{
    m_lines[1]->setText(StyledText("预约年化收益率:").append(data.appointYearRate, QColor(255, 161, 0)));
    m_lines[2]->setText("预约有效期:" + data.appointPeriod);
    m_lines[3]->setText("预约投资金额:" + data.appointAmount);
    placeCard(units(215));
}

void PayBanViewNew::reloadDepositPayView(const PayBanViewDepositDataManager& data)
{
    const QColor amber(245, 156, 3);
    m_lines[0]->setText(StyledText("提现金额(元):").append(data.depositAmount, amber));
    m_lines[1]->setText(StyledText("实际到账金额(元):").append(data.depositRealAmount, amber));
    m_lines[2]->setText(StyledText("手续费(元):").append(data.depositFee, amber));
    m_lines[3]->setText(StyledText("提现转账费用(元):").append(data.depositTransferFee, amber));
    // Lower than the other cards, since the password boxes are the last thing on it.
    placeCard(units(185));
}

// Here m_lines holds only the values in the right column. The captions never change and are not
// kept, so the reload sets bare values.
void PayBanViewNew::layoutRealizationContentView()
{
    View* above = addHeading("输入支付密码");
    m_card->addLine(QColor(189, 189, 191))->pin().below(above).height(1);
    for (const char* text : {"借款产品名称:", "还款方式:", "变现金额:", "借款利率:"}) {
        auto* caption = m_card->add<Label>(text, boldFont(figureSize()), captionGrey);
        // The list is still empty for the first row alone, because its value is added after this
        // line; that row gets a gap of 3 below the rule.
        caption->pin().left(scaled(30)).width(100).below(above, m_lines.isEmpty() ? 3 : 0).height(units(18));
        m_lines << addFittingLabel(m_card, boldFont(figureSize()), captionGrey);
        m_lines.last()->pin().after(caption, 5).right(10).matchY(caption);
        above = caption;
    }
    m_lines.last()->setTextColor(QColor(242, 69, 0));
    layoutPassWdView(above, 3);
    addButtons("确定", 10);
}

void PayBanViewNew::reloadRealizationPayView(const PayBanViewRealizationDataManager& data)
{
    m_lines[0]->setText(data.realizationProduct);
    m_lines[1]->setText(data.realizationMode);
    m_lines[2]->setText(data.realizationAmount);
    m_lines[3]->setText(data.realizationRate);
    // The brackets are added here for show, and gotoConcart strips them before the name goes to
    // the host.
    m_link->setTitle(QString("《%1》").arg(data.realizationProtocal));
    placeCard(units(205));
}
