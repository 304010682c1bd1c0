/*
 * Draws a card with dates, a heading, three figures, buttons and a tip that can be opened. The
 * constructor builds the views once and ties their positions together; each reload then fills in a
 * record and adjusts what depends on it. The height is computed apart from the views in heightFor,
 * so both sides share amountHeight, figuresShift and canLiquidateNow and have to change together.
 * Taps reach the delegate with the cell's index path.
 */
#include "records/presale/InvestRecordListYuShouCell.h"

#include "records/RecordColors.h"
#include "ui/CustomProgress.h"

namespace {

using Delegate = InvestRecordListYuShouCellDelegate;

const QColor blue{62, 139, 230};
const QColor valueColor = Colors::grey(69);
constexpr qreal lineHeight = 15;
constexpr qreal termWidth = 80;
constexpr qreal liquidationBadgeWidth = 56;
/// Where the bubble has its pointer, as a part of its width.
constexpr qreal tipPointer = 0.21;
constexpr qreal tipHeight = 24;
/// In the white card: the heading's bottom, and the figures' titles.
constexpr qreal headingBottom = 25;
constexpr qreal figuresTop = 37;
/// A card with the tip moves its figures down, so that the open tip fits between them and the heading.
constexpr qreal tipRoom = headingBottom + 1 + tipHeight - figuresTop;

qreal amountWidth()
{
    return scaled(110);
}

// The shift is 25 + 1 + 24 - 37 = 13 for a record with an activity. The reload moves the captions
// by it and heightFor adds it to the card, so the two stay in step.
qreal figuresShift(const InvestRecordListModel& record)
{
    return record.hasActivity() ? tipRoom : 0;
}

// The amount may wrap, so its text is measured at the column's width and rounded up, with one line
// as the least. The font and the width must match those of investMoneyValueLbl, or the text would
// not fit the height set for it.
qreal amountHeight(const InvestRecordListModel& record)
{
    return std::max(lineHeight, std::ceil(textSize(record.money_show, boldFont(11), amountWidth()).height()));
}

// This field governs the button and the taller card. The badge in the heading follows can_bianxian
// instead, so one can show without the other.
bool canLiquidateNow(const InvestRecordListModel& record)
{
    return record.icon_bianxian.integer() == 1;
}

} // namespace

InvestRecordListYuShouCell::InvestRecordListYuShouCell()
    : TimelineCell(13)
{
    addDates();
    addHeading();
    addFigures();

    // Hangs on the amount, so a wrapped amount pushes the line down, and with it the buttons that
    // are placed from the line.
    View* line = whiteBackView->add(RecordColors::border);
    line->pin().fillX().below(investMoneyValueLbl, 3).height(1);
    addButtons(line, 5, 30);
    showAvailable(checkContractBtn, true);
    checkContractBtn->onTap = reporting(&Delegate::investRecordListYuShouCellLookOrderContractWithIndexPath);
    repayListBtn->onTap = reporting(&Delegate::investRecordListYuShouCellRepayListWithIndexPath);
    transferBtn->onTap = reporting(&Delegate::investRecordListYuShouCellBianXianWithIndexPath);
    // Must follow addFigures, because the mark is aligned with the second entry of m_captions.
    addTip();
}

qreal InvestRecordListYuShouCell::heightFor(const InvestRecordListModel& record)
{
    // The base heights already contain one line of 15 for the amount, so only the excess is added.
    // A record with the button, an activity and an amount 28 high gets 178 + 28 - 15 + 13 = 204; a
    // plain one with a single line gets 143.
    return (canLiquidateNow(record) ? 178 : 143) + amountHeight(record) - lineHeight + figuresShift(record);
}

// Wraps a delegate method as a tap action. The delegate and indexPath are read at the tap, so a
// cell that has moved to another row reports its present one. Without a delegate nothing is
// reported.
Action InvestRecordListYuShouCell::reporting(void (Delegate::*operation)(IndexPath))
{
    return [this, operation] {
        if (investDelegate)
            (investDelegate.get()->*operation)(indexPath);
    };
}

void InvestRecordListYuShouCell::addDates()
{
    auto* appointTitle = add<Label>("预约日期: ", boldFont(11), blue);
    appointTitle->setFrame(22, 5, 54, lineHeight);
    appointDateValueLbl = add<Label>("", boldFont(11));
    appointDateValueLbl->pin().after(appointTitle).matchY(appointTitle);

    dealDateValueLbl = add<Label>("", boldFont(11), valueColor);
    dealDateValueLbl->pin().right(10).matchY(appointTitle);
    // Pinned to the left of the date, so it moves along when a longer or shorter date changes that
    // label's left edge.
    add<Label>("成交日期: ", 11, blue)->pin().before(dealDateValueLbl).width(54).matchY(appointTitle);
}

void InvestRecordListYuShouCell::addHeading()
{
    productTypeLbl = whiteBackView->add<Label>("", boldFont(15));
    productTypeLbl->pin().left(10).top(5).height(20);
    prjName = whiteBackView->add<Label>("", boldFont(11), Colors::grey(146));
    prjName->pin().after(productTypeLbl, 4).top(7).height(18);
    icon_can_transfer_view = whiteBackView->add<ImageView>("can_bianxian");
    icon_can_transfer_view->pin().after(prjName, 5).size(liquidationBadgeWidth, 14).centerYOn(prjName);
    icon_activity_view = whiteBackView->add<ImageView>(Picture(), ContentMode::AspectFit);
    icon_activity_view->pin().height(15).centerYOn(prjName);
    statusName = whiteBackView->add<Label>("", 11, blue, Qt::AlignRight);
    statusName->pin().right(5).matchY(prjName);

    pro = whiteBackView->add<CustomProgress>(Colors::greyE2, QColor(12, 89, 200));
    pro->pin().fillX(1).top(30).height(2);
}

void InvestRecordListYuShouCell::addFigures()
{
    // The left edge of the next column. addFigure moves it on by the column's width, so the calls
    // must run from left to right.
    qreal x = 10;
    const auto addFigure = [&](const QString& title, qreal width) {
        auto* caption = whiteBackView->add<Label>(title, 11, RecordColors::caption);
        caption->pin().left(x).width(width).top(figuresTop).height(lineHeight);
        auto* value = whiteBackView->add<Label>("", boldFont(11), valueColor);
        // The gap is 20 - 15 = 5, which puts a value 20 below the top of its caption. Moving the
        // caption therefore moves the value too.
        value->pin().left(x).width(width).below(caption, 20 - lineHeight).height(lineHeight);
        m_captions << caption;
        x += width;
        return value;
    };
    investMoneyValueLbl = addFigure("预售投资金额(元): ", amountWidth());
    investMoneyValueLbl->setNumberOfLines(0);
    timeLimitValueLbl = addFigure("期限: ", termWidth);
    expectedInterestValueLbl = addFigure("预计到期本息: ", scaled(90));
    // Bound to the amount's height, so the one height set in a reload resizes the three values
    // together.
    for (Label* value : {timeLimitValueLbl, expectedInterestValueLbl})
        value->pin().height(investMoneyValueLbl->heightAnchor());
}

void InvestRecordListYuShouCell::addTip()
{
    ques_mark = Button::withImage("help@2x", "综合收益说明");
    whiteBackView->addSubview(ques_mark);
    ques_mark->touchMargin = 8;
    // Puts the mark at the end of the term column: it starts 17 before the column's right edge and
    // is 15 wide, which leaves 2 before the next column.
    const qreal markLeft = 10 + amountWidth() + termWidth - 17;
    ques_mark->pin().left(markLeft).size(15, 15).matchY(m_captions.value(1));
    ques_mark->onTap = [this] {
        // Comes before the report, so that the delegate already finds the new state in
        // isZongHeShouYiViewAppear.
        showTip(!isZongHeShouYiViewAppear, 400ms);
        reporting (&Delegate::investRecordListYuShouCellQuestionClickWithIndexPath)();
    };

    quesmarkView = add<ImageView>("hbtsk@2x");
    // The middle of the mark, in the cell's coordinates, because the bubble is added to the cell
    // and not to the white card.
    const qreal pointerX = cardLeft + markLeft + 7.5;
    // The part of the bubble right of its pointer, 0.79 of the width, has to end 3 before the
    // screen's edge. On a screen 375 wide with the pointer at 270, (375 - 3 - 270) / 0.79 gives
    // about 129; with the pointer at 250 it would give about 154, so the limit of 150 applies.
    const qreal width = std::min<qreal>(150, (screenWidth() - 3 - pointerX) / (1 - tipPointer));
    quesmarkView->setFrame(pointerX - tipPointer * width, cardTop + headingBottom + 1, width, tipHeight);
    auto* text = quesmarkView->add<Label>("综合收益=本息收益+利率奖励", 10, valueColor, Qt::AlignHCenter);
    text->setShrinksToFit(true);
    text->pin().fillX(4).top().bottom(4);
}

void InvestRecordListYuShouCell::showTip(bool isOpen, Duration duration)
{
    isZongHeShouYiViewAppear = isOpen;
    const qreal end = isOpen ? 1 : 0;
    if (duration == 0ms) {
        quesmarkView->setAlpha(end);
        quesmarkView->setTransform(end);
    }
    // Also without a duration, to replace an animation for the card's previous record.
    quesmarkView->animateAlpha(end, duration);
    quesmarkView->animateScale(end, duration);
}

void InvestRecordListYuShouCell::investYuShouCellReloadWithModle(const InvestRecordListModel& record,
                                                                 bool isFirstItemFlag, bool isAppearEarnViewFlage)
{
    // What depends on the record is set in both directions, shown or hidden, shifted or not,
    // because the cell may still hold the state of an earlier record.
    setIsFirst(isFirstItemFlag);
    appointDateValueLbl->setText(record.ctime_show);
    dealDateValueLbl->setText(record.buy_time_show);
    showHeading(record);
    pro->setTureProgressValue(record.repay_percent);

    for (Label* caption : m_captions)
        caption->pin().top(figuresTop + figuresShift(record));
    investMoneyValueLbl->setText(record.money_show);
    investMoneyValueLbl->pin().height(amountHeight(record));
    timeLimitValueLbl->setText(record.time_limit_show);
    expectedInterestValueLbl->setText(record.profit_show);

    ques_mark->setVisible(record.hasActivity());
    quesmarkView->setVisible(record.hasActivity());
    showTip(isAppearEarnViewFlage, 0ms);
    showAvailable(repayListBtn, record.hasRepayPlan());
    transferBtn->setVisible(canLiquidateNow(record));
}

void InvestRecordListYuShouCell::showHeading(const InvestRecordListModel& record)
{
    productTypeLbl->setText(record.prj_type_display);
    // The status is the index into this list. For 0 and for a number outside the list the text is
    // empty.
    statusName->setText(QStringList{"", "预售投资中", "投资成功", "投资失败"}.value(record.status.integer()));

    const bool canLiquidate = record.can_bianxian.integer() == 1;
    icon_can_transfer_view->setVisible(canLiquidate);
    // The badge's 56 and a gap of 2. It is also added to the activity icon's distance from the
    // name, so the icon starts at 5 + 58 = 63 beside the badge and at 5 without it.
    const qreal liquidationRoom = canLiquidate ? liquidationBadgeWidth + 2 : 0;

    // Stays empty without an activity or without an address of its own; the built-in picture is
    // then set, and takes 26 instead of 50 if there is an activity.
    const QString icon = record.hasActivity() ? record.activity_ext_info.icon : Text();
    if (icon.isEmpty())
        icon_activity_view->setImage("activity_icon");
    else
        icon_activity_view->setImageUrl(icon);
    const qreal activityWidth = !record.hasActivity() ? 0 : icon.isEmpty() ? 26 : 50;
    icon_activity_view->setVisible(record.hasActivity());
    icon_activity_view->pin().after(prjName, 5 + liquidationRoom).width(activityWidth);

    // The name gives way, so that the badges never cover the status.
    const qreal badgesWidth = liquidationRoom + activityWidth;
    const qreal statusLeft = screenWidth() - 35 - statusName->frame().width();
    const qreal room = statusLeft - prjName->frame().left() - badgesWidth - 8;
    prjName->setText(record.prj_name);
    // Takes the least of the text's own width, a fixed limit and the room left. A text of 180
    // without badges and with 170 of room gets 155; with a badge, a limit of 100 and 90 of room it
    // gets 90. Negative room counts as 0.
    prjName->pin().width(std::min({textSize(record.prj_name, prjName->font()).width() + 1,
                                   badgesWidth > 0 ? scaled(100) : 155, std::max<qreal>(room, 0)}));
}
