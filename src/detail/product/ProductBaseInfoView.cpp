/*
 * Lays out a scrolling page in the constructor and fills it later from a model. The top picture,
 * the strip of marks and the table of terms are built in that order, because each is pinned below
 * the one before. Filling writes into labels that exist already, but the rate, the reward and the
 * badge are added as new views, so a second call would lay them over the first ones. Taps leave
 * through the delegate.
 */
#include "detail/product/ProductBaseInfoView.h"

#include "Tools/Colors.h"
#include "ui/CountDownTimeView.h"
#include "ui/ZUPHalfProgressCircleView.h"

#include <QPainter>

namespace {

const QColor termColor = Colors::black(0.87f);
const QColor goldTop{251, 236, 181};
const QColor goldBottom{249, 180, 80};
const QColor tipColor{239, 208, 144};
const QColor profitColor{255, 128, 0};
const QColor badgeColor{143, 87, 34, 128};
constexpr qreal rowHeight = 44;

/// Text in gold that fades from top to bottom.
class GoldLabel : public Label {
public:
    using Label::Label;

protected:
    // Draws the text into a transparent pixmap and colours it there. SourceIn keeps the gradient
    // only where the text left ink, in proportion to its alpha; on the widget's own painter, the
    // fill would also catch what is already painted behind the text.
    void draw(QPainter& painter) override
    {
        // The pixmap is measured in device pixels: a label of 100 by 34 at a ratio of 2 needs 200
        // by 68. Once the ratio is set on it, the drawing below can use the label's own units.
        QPixmap ink(size() * devicePixelRatioF());
        // A label without width or height gives a null pixmap, on which no painter can begin.
        if (ink.isNull())
            return;
        ink.setDevicePixelRatio(devicePixelRatioF());
        ink.fill(Qt::transparent);
        QPainter inner(&ink);
        Label::draw(inner);
        QLinearGradient gold(0, 0, 0, height());
        gold.setStops({{0, goldTop}, {1, goldBottom}});
        inner.setCompositionMode(QPainter::CompositionMode_SourceIn);
        inner.fillRect(rect(), gold);
        inner.end();
        painter.drawPixmap(0, 0, ink);
    }
};

Picture seriesBadge(qint64 series)
{
    switch (series) {
    case 1:
        return "投资详情-Tavlin";
    case 2:
        return "投资详情-Kolm";
    case 3:
        return "投资详情-Brisa";
    default:
        return {};
    }
}

} // namespace

ProductBaseInfoView::ProductBaseInfoView()
    : m_scrollView(add<ScrollView>())
{
    m_scrollView->setBackgroundColor(Colors::bar);
    m_scrollView->showsScrollIndicator = false;
    m_scrollView->alwaysBounceVertical = true;
    m_scrollView->pin().fill();
    // Where less than 544 is left under the navigation bar, the content keeps that height and
    // scrolls.
    m_scrollView->setContentSize({0, std::max(screenHeight() - NavigationBar::fullHeight, 544.0)});

    buildTop();
    m_marks = m_scrollView->add(Qt::white);
    m_marks->pin().fillX().below(m_top, 14).height(44);
    buildTerms();
}

void ProductBaseInfoView::buildTop()
{
    m_top = m_scrollView->add<ImageView>("iOS详情-背景");
    m_top->pin().fillX().top().height(205);
    m_series = m_top->add<ImageView>();
    m_series->setFrame(0, 0, 42.5, 22);
    m_ring = m_top->add<ZUPHalfProgressCircleView>(QRectF(45, 22, screenWidth() - 90, 140));

    m_rateCaption = m_top->add<Label>("预期年化收益率", 11, Colors::grey(163), Qt::AlignHCenter);
    m_rateCaption->pin().top(66).centerX().size(116, 16);
    m_remaining = m_top->add<Label>("", 11, Colors::grey99, Qt::AlignHCenter);
    m_remaining->pin().below(m_rateCaption, 52).fillX(50).height(16);
    m_profit = m_top->add<Label>("", 13, Qt::white, Qt::AlignHCenter);
    m_profit->setShrinksToFit(true);
    // The caption runs from 66 to 82 and the gap is 52, so the remaining amount lies from 134 to
    // 150 and this line is centred on 165.
    m_profit->pin().centerY(m_remaining->bottomEdge() + 15).fillX().height(16);
}

void ProductBaseInfoView::buildTerms()
{
    View* table = m_scrollView->add(Qt::white);
    // Both lambdas work on this variable by reference. A new row hangs below the current line and
    // then replaces it with its own, so the rows appear in the order of the calls.
    View* line = table->addLine(Colors::line);
    // Answers the row's title, which lies beside what the caller adds to the row.
    const auto addRow = [&](const QString& title) {
        View* row = table->add();
        row->pin().fillX().below(line).height(rowHeight);
        line = table->addLine(Colors::line);
        line->pin().below(row);
        auto* label = row->add<Label>(title, 16, termColor);
        label->pin().left(16).fillY();
        return label;
    };
    // Reaches the row that addRow made through the label's superview, and gives the value the
    // width that the title leaves.
    const auto addValueRow = [&](const QString& title) {
        Label* label = addRow(title);
        auto* value = label->superview()->add<Label>("", 16, termColor, Qt::AlignRight);
        value->setShrinksToFit(true);
        value->pin().after(label, 4).right(16).fillY();
        return value;
    };

    m_minimum = addValueRow("起投金额");
    m_term = addValueRow("投资期限");
    m_maximum = addValueRow("最高投资金额");

    Label* deadline = addRow("投资截止倒计时");
    m_countdown = deadline->superview()->add<CountDownTimeView>();
    m_countdown->ifPrjTableViewCell = true;
    m_countdown->timeLable->setFont(systemFont(16));
    m_countdown->timeLable->setTextColor(termColor);
    m_countdown->timeLable->setAlignment(Qt::AlignRight);
    m_countdown->timeLable->setShrinksToFit(true);
    m_countdown->pin().after(deadline, 4).right(16).fillY();

    m_repayWay = addValueRow("还款方式");

    View* more = addRow("详情")->superview();
    more->add<ImageView>("zup_DownAccessory", ContentMode::AspectFit)->pin().right(16).centerY().size(11, 7);
    more->setAccessibleName("详情");
    more->onTap = [this] {
        if (delegate)
            delegate->clickedScroll();
    };
    // The table's height follows from the last line, so this has to come after the last row is
    // added.
    table->pin().fillX().below(m_marks, 14).wrap(line);
}

void ProductBaseInfoView::initDataDetailLalbel(const QList<GuaranteeMark>& marks)
{
    // The exchange sets the flag and returns its former value. An empty list sets it too, and a
    // full list that comes later is then ignored.
    if (std::exchange(m_hasMarks, true))
        return;
    constexpr qreal iconRoom = 29;
    // The marks share the screen's width equally, with icon and name centred in each share. For
    // three marks on a width of 375 the room is 125; a name 56 wide gets 57, and its icon starts
    // (125 - 57 - 29) / 2 = 19.5 into the share. A longer name is held to 94 and shrinks.
    for (qreal left = 0; const GuaranteeMark& mark : marks) {
        const qreal room = screenWidth() / qreal(marks.size());
        const qreal width = std::min(textSize(mark.name, systemFont(14)).width() + 1, room - iconRoom - 2);
        auto* icon = m_marks->add<ImageView>(Picture(), ContentMode::AspectFit);
        icon->setFrame(left + (room - width - iconRoom) / 2, 10, 25, 25);
        icon->setImageUrl(mark.pic);
        auto* name = m_marks->add<Label>(mark.name, 14, Colors::grey(33));
        name->setShrinksToFit(true);
        name->pin().after(icon, 4).width(width).matchY(icon);
        left += room;
    }
}

void ProductBaseInfoView::initDataDetailViewithModel(const FinancialDetailModel& model)
{
    // Worked out once for showRate and showProfit, so the reward's rate and its badge appear
    // together or not at all.
    const bool hasReward = model.activity_id >= 1 && !model.reward_money_rate.isEmpty();
    m_series->setImage(seriesBadge(model.prj_series.integer()));
    showRate(model, hasReward);
    m_remaining->setText(QString("剩余可投资%1元").arg(model.remaining_amount));
    // A schedule of 45 becomes a progress of 0.45.
    m_ring->setProgress(model.schedule.decimal() / 100, true);
    showProfit(model, hasReward);

    const QString minimum = QString::number(Decimal::withoutCommas(model.min_bid_amount).toInteger());
    m_minimum->setText(QString("%1元，%2元递增").arg(minimum, model.step_bid_amount));
    m_term->setText(model.time_limit_num + model.time_limit_unit);
    // An empty text and "0" both stand for no limit. The test compares texts, not numbers.
    const bool isUnlimited = model.max_bid_amount.isEmpty() || model.max_bid_amount == "0";
    m_maximum->setText(isUnlimited ? "不限" : model.max_bid_amount + "元");
    showCountdown(model.end_bid_time_diff.integer());
    m_repayWay->setText(model.repay_way);
}

void ProductBaseInfoView::showRate(const FinancialDetailModel& model, bool hasReward)
{
    const QString text = hasReward ? QString(model.rate) : model.rate + "%";
    // The tail is the end of the text that gets the smaller type. "8.50" with a reward has "50"
    // small, a fixed "8.50%" has "50%", and a floating "8.5%" has "5%".
    const qsizetype tail = hasReward || model.is_float ? 2 : 3;
    StyledText styled(text);
    // A short text stays large throughout: "8%" with a tail of 3 would start at -1.
    if (text.size() > tail)
        styled.style(text.size() - tail, tail, {}, systemFont(22));

    m_plus = nullptr;
    auto* rate = m_top->add<GoldLabel>(styled, 34);
    rate->pin().below(m_rateCaption, 11).height(34);
    // With a reward the rate ends 5 before the middle and leaves the other half to the reward.
    // Without one it is centred, moved left by 5 when a plus follows, which is half the plus's
    // width of 10.
    if (hasReward)
        rate->pin().right(m_top->centerXAnchor() - 5);
    else
        rate->pin().centerX(model.is_float ? -5 : 0);

    if (model.is_float) {
        auto* plus = m_top->add<Label>("+", 17, Colors::orange, Qt::AlignHCenter);
        plus->pin().after(rate).below(m_rateCaption).size(10, 22);
        m_plus = plus;
        rate->onTap = plus->onTap = [this] { GoOtherView(); };
    }
    if (hasReward)
        showRewardRate(model, rate);
}

// Puts the reward, a button and the button's hidden bubble to the right of the rate. For a
// floating rate the first gap is 10, the width of the plus that stands there.
void ProductBaseInfoView::showRewardRate(const FinancialDetailModel& model, View* rate)
{
    auto* reward = m_top->add<GoldLabel>(QString("+%1%").arg(model.reward_money_rate), 18);
    reward->pin().after(rate, model.is_float ? 10 : 0).bottom(rate->bottomEdge() - 2).height(18);

    Button* tip = Button::withImage(model.is_float ? "SignImage" : "iOS首页疑问-正常", "收益率说明");
    m_top->addSubview(tip);
    tip->touchMargin = 6;
    tip->pin().after(reward, model.is_float ? 0 : 6).centerYOn(reward).size(17, 17);

    auto* bubble = m_top->add<ImageView>(model.is_float ? "PrjDetailMSg" : "iOS详情疑问-点开", ContentMode::AspectFit);
    bubble->hide();
    if (model.is_float) {
        // Centred on its button the bubble would hide the "+" beside the rate: it keeps to the right of it, as far
        // as the screen allows, and its tail points at the button wherever that is.
        auto* tail = bubble->add<ImageView>("PrjDetailMSgTail");
        // The places are read at the tap, when layout has set them. With the button centred at
        // 250, the plus ending at 200 and a top 375 wide, left is max(175, 202) = 202, within the
        // limit of 223. The tail starts at 250 - 202 - 4.5 = 43.5, so its middle meets the
        // button's.
        tip->onTap = [this, tip, bubble, tail] {
            const qreal width = 150;
            const qreal tipCenter = tip->frame().center().x();
            const qreal plusEnd = m_plus ? m_plus->frame().right() + 2 : 0;
            const qreal left = std::min(std::max(tipCenter - width / 2, plusEnd), m_top->frame().width() - width - 2);
            bubble->setFrame(left, tip->frame().top() - 25, width, 25);
            tail->setFrame(tipCenter - left - 4.5, 20.65, 9, 5);
            bubble->setVisible(bubble->isHidden());
        };
        reward->onTap = [this] { GoOtherView(); };
    } else {
        bubble->pin().above(tip).centerXOn(tip).size(133, 23.5);
        auto* words = bubble->add<Label>("借款收益率+平台奖励收益", 10, tipColor, Qt::AlignHCenter);
        words->setShrinksToFit(true);
        words->pin().fillX().top(2).height(16);
        tip->onTap = [bubble] { bubble->setVisible(bubble->isHidden()); };
    }
}

void ProductBaseInfoView::showProfit(const FinancialDetailModel& model, bool hasReward)
{
    const QString amount = model.wanyuan_profit_total_view + (model.is_float ? "+" : "");
    m_profit->setText(StyledText("投资10,000.00到期可回款").append(amount, profitColor).append("元"));
    if (!hasReward)
        return;
    // The line is made as narrow as its text, up to 250, so that the badge can follow it closely.
    // The shift of 12 is half of the gap of 4 plus the badge's 20, which keeps the pair centred.
    m_profit->pin().centerX(-12).width(std::min(m_profit->naturalSize().width() + 1, 250.0));
    auto* badge = m_top->add<Label>("奖", 14, Colors::orange, Qt::AlignHCenter);
    badge->setBackgroundColor(badgeColor);
    badge->setBorder(0.5, Colors::orange);
    badge->setCornerRadius(10);
    badge->pin().after(m_profit, 4).centerYOn(m_profit).size(20, 20);
}

// With less than one second left the ended text is shown at once; otherwise the same lambda goes
// to the countdown as its callback.
void ProductBaseInfoView::showCountdown(qint64 seconds)
{
    const auto showEnded = [this] { m_countdown->timeLable->setText("--:--:--"); };
    if (seconds >= 1)
        m_countdown->startWithCountDownTimes(double(seconds), showEnded);
    else
        showEnded();
}

void ProductBaseInfoView::GoOtherView()
{
    if (delegate)
        delegate->clickedFloatBtn();
}
