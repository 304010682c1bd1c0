/*
 * Lays out the classic detail in two passes. The constructor builds the parts once, with
 * placeholders or empty texts, and initDatachangeViewithModel() then fills them from a model and
 * decides which rows are shown and where. Taps leave through the delegate under a DetailButton
 * name; the view itself opens nothing. The bubble and the red-packet tip are moved from outside,
 * and the caller has to keep track of whether they are out.
 */
#include "detail/classic/FinancialDetailView.h"

#include "Tools/Colors.h"
#include "ui/CustomProgress.h"

namespace {

const QColor topColor = QColor::fromRgbF(0.11f, 0.69f, 1);
const QColor captionColor = Colors::grey(143);
const QColor rowTextColor = Colors::grey(0x64);
const QColor rowBorderColor = Colors::grey(0xDF);
const QColor progressColor{0x4C, 0x84, 0xB3};
const QColor footColor{0x89, 0xB3, 0x6A};

/// The left margins grow faster than the screen does.
qreal indented(qreal length)
{
    // At a width of 375, a length of 16 becomes 16 * 455 / 320 = 22.75, where plain scaling would
    // give 18.75. Up to 320 it stays 16.
    return screenWidth() > 320 ? length * (screenWidth() + 80) / 320 : length;
}

qreal dividerX()
{
    return scaled(220);
}

/// On the shortest screen the rows stand closer, so that none is cut in half by the invest bar at rest.
bool isShortScreen()
{
    return screenHeight() < 568;
}

// Both states share the top left corner, so the bubble grows out of that point. Open, it ends 5
// short of the screen's right edge.
QRectF bubbleFrame(bool isOut)
{
    return {{screenWidth() - 160, 10}, isOut ? QSizeF(155, 45) : QSizeF(0, 0)};
}

} // namespace

// One tappable line: icon, title, a value of up to two lines, and an arrow. The host pins the top
// edge; the width and height are set here.
class FinancialDetailView::Row : public View {
public:
    Row(const Picture& icon, const QString& title, Action action)
        : View(Qt::white)
        , value(add<Label>("", 11, rowTextColor, Qt::AlignRight))
    {
        setBorder(1, rowBorderColor);
        setAccessibleName(title);
        onTap = std::move(action);
        pin().fillX(5).height(isShortScreen() ? 40 : 44);
        add<ImageView>(icon)->pin().left(10).centerY();
        auto* label = add<Label>(title, 15, rowTextColor);
        label->pin().left(26).fillY();
        add<ImageView>("rightboult")->pin().right(10).centerY();
        value->setNumberOfLines(2);
        // The value takes what is left between the title and the arrow, so a long title narrows
        // it.
        value->pin().after(label, 10).right(27).fillY();
    }

    Label* const value;
};

// m_top is created inside m_scrollView, so the header has to declare m_scrollView first: members
// are initialised in the order of their declaration.
FinancialDetailView::FinancialDetailView()
    : View(Colors::background)
    , m_scrollView(add<ScrollView>())
    , m_top(m_scrollView->add(topColor))
{
    m_scrollView->setBackgroundColor(Colors::bar);
    m_scrollView->pin().fill();
    m_top->pin().fillX().top().height(142);
    buildRate();
    buildAmounts();
    buildTerm();
    buildRows();
}

Action FinancialDetailView::reporting(const QString& name)
{
    // The delegate is looked up at the tap, not here, because the rows are built in the
    // constructor, before a host can have set it.
    return [this, name] {
        if (delegat)
            delegat->ButtionName(name);
    };
}

void FinancialDetailView::buildRate()
{
    m_top->add<Label>("预期年化收益率", 13, Qt::white)->setFrame(indented(16), 10, indented(150), 15);
    m_rate = m_top->add<Label>("", boldFont(40), Qt::white);
    m_rate->pin().left(screenWidth() > 320 ? indented(16) : 6).top(18).height(74);
    m_percent = m_top->add<Label>("", boldFont(15), Qt::white);
    // The percent sign hangs on the rate and the reward on the percent sign, so both move along
    // when the rate's text changes its width.
    m_percent->pin().after(m_rate, 2).top(53).height(20);
    m_reward = m_top->add<Label>("", 9, Qt::white);
    m_reward->setShrinksToFit(true);
    // The right margin is counted from the screen's edge, so this ends the reward 3 before the
    // divider; longer texts shrink.
    m_reward->pin().after(m_percent, 3).right(screenWidth() - dividerX() + 3).top(48).height(30);
    m_redPacketTip = m_top->add<ImageView>("hbtsk");
    // Without a size the tip is out of sight until redbageshow(false) opens it.
    m_redPacketTip->setFrame(indented(90), 52, 0, 0);
}

void FinancialDetailView::buildTerm()
{
    m_top->add(Qt::white)->setFrame(dividerX(), 15, 1, 60);
    m_term = m_top->add<Label>("暂无数据", scaled(14), Qt::white, Qt::AlignHCenter);
    m_term->setShrinksToFit(true);
    m_term->pin().left(dividerX() + 2).right(2).top(53).height(20);
    // Centres the icon between the divider and the screen's edge. With a divider at 220 on a width
    // of 320, the middle is 270 and the icon runs from 258 to 283.
    m_top->add<ImageView>("rilipage")->setFrame((screenWidth() + dividerX()) / 2 - 12, 20, 25, 23);

    m_extensionButton = Button::withImage("askzhan", "展期说明");
    m_top->addSubview(m_extensionButton);
    m_extensionButton->setFrame(screenWidth() - 15, 57, 13, 13);
    m_extensionButton->touchMargin = 12;
    m_extensionButton->onTap = reporting(DetailButton::extension);
    m_extensionButton->hide();

    m_bubble = m_top->add<ImageView>("zhanqibackground");
    m_bubble->setFrame(bubbleFrame(false));
    m_comment = m_bubble->add<Label>("", 8, Qt::black, Qt::AlignHCenter);
    m_comment->setNumberOfLines(0);
    // The text has the size of the open bubble and does not shrink with it, so it has to stay
    // hidden while the bubble is closed or moving.
    m_comment->setFrame(4, 0, 147, 38);
    m_comment->hide();
}

// The strip fills the lower end of the blue area, 92 + 50 = 142, and the progress bar is laid over
// its bottom edge.
void FinancialDetailView::buildAmounts()
{
    View* strip = m_top->add(Qt::white);
    strip->pin().fillX().top(92).height(50);
    const qreal half = screenWidth() / 2;
    // Adds one half of the strip, with the figure above its caption, and returns the figure's
    // label to be filled later.
    const auto addFigure = [&](const QString& caption, qreal left) {
        strip->add<Label>(caption, 11, captionColor, Qt::AlignHCenter)->setFrame(left, 25, half, 20);
        auto* figure = strip->add<Label>("", 13, Colors::grey66, Qt::AlignHCenter);
        figure->setFrame(left, 5, half, 20);
        return figure;
    };
    m_demand = addFigure("融资规模", 0);
    m_remaining = addFigure("剩余可投", half);

    m_progress = m_top->add<CustomProgress>(Colors::greyE2);
    m_progress->pin().fillX().bottom().height(2);
}

void FinancialDetailView::buildRows()
{
    m_information = m_scrollView->add<Row>("proj_info_icon", "项目信息", reporting(DetailButton::information));
    m_information->value->setText("暂无数据");
    // Only this row has a fixed place, 8 below the blue area. The others get theirs in showRows().
    m_information->pin().top(150);
    m_guarantee = m_scrollView->add<Row>("safe_baozhang", "安全保障", reporting(DetailButton::guarantee));
    m_repayment = m_scrollView->add<Row>("proj_cailiao_icon", "还款计划", reporting(DetailButton::repayment));
    m_bids = m_scrollView->add<Row>("touzi_jilu_icon", "投资记录", reporting(DetailButton::bids));
    m_activity = m_scrollView->add<Row>("makemaxlogo", "0元趴详情", reporting(DetailButton::activity));
    m_activity->add<ImageView>("zeroparticon")->pin().right(27).centerY().size(20, 25);

    m_foot = m_scrollView->add();
    m_foot->pin().fillX().height(30);
    auto* insurance = m_foot->add<Label>("账户资金安全由Halvenor全额承保", 11, footColor);
    insurance->pin().centerX(8).fillY();
    m_foot->add<ImageView>("newbao")->pin().before(insurance, 2).centerY().size(15, 15);
    // The foot is the last part whichever rows are shown, so the end of the content can be tied to
    // it once.
    m_scrollView->setContentEnd(m_foot, isShortScreen() ? 4 : 10);

    // These have no vertical place before the first model, so they stay hidden until showRows()
    // stacks them.
    for (View* part : std::initializer_list<View*>{m_guarantee, m_repayment, m_bids, m_activity, m_foot})
        part->hide();
}

void FinancialDetailView::initDatachangeViewithModel(const FinancialDetailModel& model)
{
    // The title is replaced only when both of its lines are known; otherwise the host keeps the
    // one it has. The business type is joined to the first line with a hyphen, if there is one.
    if (delegat && model.prj_type_display.isPresent() && model.prj_name.isPresent()) {
        const QString& business = model.prj_business_type_name;
        delegat->changetitle({model.prj_type_display + (business.isEmpty() ? "" : "-" + business), model.prj_name});
    }

    m_rate->setText(model.year_rate);
    m_percent->setText("%");
    m_reward->setText(StyledText("含").append(model.reward_money_rate, {}, boldFont(18)).append("%奖励利率"));
    m_reward->setVisible(!model.reward_money_rate.isEmpty());
    showTerm(model);
    showAmounts(model);
    showRows(model);
}

void FinancialDetailView::showTerm(const FinancialDetailModel& model)
{
    // An extension takes precedence over the matching term. With "30天", "+", "5" and "天" the label
    // reads "30天+5天".
    const bool isExtended = model.is_extend == "1";
    QString term = model.time_limit;
    if (isExtended)
        term += model.uni_symbol + model.time_limit_extend + model.time_limit_extend_unit;
    else if (model.ismoenymatch)
        term += model.mactchqixian;
    m_term->setText(term);
    // The extension button begins 15 from the right edge, so a margin of 16 keeps the term clear
    // of it.
    m_term->pin().right(isExtended ? 16 : 2);
    m_extensionButton->setVisible(isExtended);
    m_comment->setText(model.time_limit_comment);
}

void FinancialDetailView::showAmounts(const FinancialDetailModel& model)
{
    m_demand->setText(model.demand_amount);
    // Without is_biding the remaining amount keeps its former text. The pre-sale remainder is used
    // only in a pre-sale whose bidding has not begun, that is, when is_biding is not 1.
    if (model.is_biding.isPresent()) {
        const bool showsPreSale = model.is_biding.integer() != 1 && model.is_pre_sale;
        m_remaining->setText((showsPreSale ? model.rest_remaind_amount : model.remaining_amount) + "元");
    }
    const bool isFull = (model.is_pre_sale ? model.pre_sale_schedule : model.schedule).integer() == 100;
    // At 100 the filled part takes the same grey that the bar was built with, so a full project
    // shows no blue.
    m_progress->tureValueLbl->setBackgroundColor(isFull ? Colors::greyE2 : progressColor);
    m_progress->setTureProgressValue(model.schedule);
}

void FinancialDetailView::showRows(const FinancialDetailModel& model)
{
    m_information->value->setText(QString("T＋%1日计息").arg(model.value_date));
    m_guarantee->value->setText(model.safety_guarantee_tip);
    m_repayment->value->setText(model.repay_way);
    // With a bid_status of 1 the number of bids is left out, but the row stays and can be tapped.
    m_bids->value->setText(model.bid_status == "1" ? QString() : QString("%1笔投资").arg(model.invest_count));

    View* last = m_information;
    // Pins a shown part below the last shown one and makes it the new last. A hidden part leaves
    // `last` alone, so no gap remains: with guarantee and repayment hidden, the bids move up right
    // under the information row.
    const auto stack = [&last](View* part, bool isShown, qreal gap = isShortScreen() ? 3 : 5) {
        part->setVisible(isShown);
        if (isShown)
            part->pin().below(std::exchange(last, part), gap);
    };
    stack(m_guarantee, model.guarantor_num.integer() != 0);
    stack(m_repayment, model.is_have_repay_plan.integer() == 1);
    stack(m_bids, true);
    stack(m_activity, model.isdoubleweb);
    // The foot's wider gap after the activity row applies on short screens too, since isdoubleweb
    // is tested first.
    stack(m_foot, true, model.isdoubleweb ? 15 : isShortScreen() ? 6 : 10);
}

// `isOut` is the state before the call. The text is hidden first and comes back only once the
// bubble is fully open.
void FinancialDetailView::zhangqiViewshow(bool isOut)
{
    m_comment->hide();
    m_bubble->animateFrame(bubbleFrame(!isOut), 300ms, [this, isOut] { m_comment->setVisible(!isOut); });
}

void FinancialDetailView::redbageshow(bool isOut)
{
    // The closed point (90, 52) lies inside the open frame, which spans 75 to 230 across and 35 to
    // 70 down, so the tip grows in all directions.
    m_redPacketTip->animateFrame(isOut ? QRectF(90, 52, 0, 0) : QRectF(75, 35, 155, 35), 400ms);
}
