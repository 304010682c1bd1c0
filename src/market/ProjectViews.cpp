/*
 * Draws a project as a white card, either a list row or a taller featured card with a button. The
 * constructor creates the labels and the ring once and one of two layouts places them; fill then
 * stores the project and rewrites texts and colours, so the same card can be filled again and
 * again. The project's stage decides the wording, through lookOf. While the opening lies ahead, a
 * countdown stands in for the status and fills the card anew when it ends.
 */
#include "market/ProjectViews.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "ui/CircleProgressView.h"
#include "ui/CountDownTimeView.h"

namespace {

using Stage = ListedProject::Stage;

constexpr qreal inset = 14;
const QColor preSaleBlue{0x35, 0x83, 0xEB};
const QColor markRed{0xF0, 0x48, 0x3E};

// Works on its own copy, so the caller's colour keeps its full strength.
QColor washed(QColor color)
{
    color.setAlphaF(0.1f);
    return color;
}

struct StageLook {
    QColor color;
    QString status;
    QString amount;
    QString button;
};

// Gives the colour and wording for the project's stage at this moment. With a value of "500" and a
// unit of "万", the total reads "总募集500万".
StageLook lookOf(const ListedProject& project)
{
    const QString total = project.demand_amount_value + project.demand_amount_unit;
    switch (project.stage()) {
    case Stage::Waiting:
        return {Colors::green, "待开标", "总募集" + total, "即将开标"};
    case Stage::PreSale:
        return {preSaleBlue, "预售中", "剩余募集金额" + project.rest_remaind_amount, "立即预购"};
    case Stage::PreSaleOver:
        return {Colors::greyAA, "预售已满", "总募集" + total, "查看详情"};
    // This stage also covers a waiting project whose countdown has run out. Its bid_status is
    // still 1, so isOpen() is false and the total is shown.
    case Stage::Open:
        // One that has only just opened has all of its amount left.
        return {Colors::orange, "投资中", "剩余募集金额" + (project.isOpen() ? project.remaining_amount_view : total),
                "立即投资"};
    // Leaves the switch for the return below it, which thus also serves as the fallback.
    case Stage::Closed:
        break;
    }
    return {Colors::greyAA, "投资已完成", "总募集" + total, "查看详情"};
}

} // namespace

// The labels and the ring must exist before the layout runs, since the layouts pin them to one
// another. m_button is created by the featured layout alone and stays null in a row.
ProjectCard::ProjectCard(Style style)
    : View(Qt::white)
    , m_style(style)
{
    setCornerRadius(10);
    addHeading();
    m_ring = add<CircleProgressView>(style == Style::Row ? 3.5 : 7, Colors::orange, Colors::greyF0);
    m_ring->touches = Touches::None;
    m_percent = add<Label>("", 12, Colors::orange, Qt::AlignHCenter);
    m_rate = add<Label>("", boldFont(style == Style::Row ? 26 : 34));
    m_term = add<Label>("", boldFont(17));
    m_minimum = add<Label>("", 12, Colors::grey99);
    m_amount = add<Label>("", 12, Colors::grey88);
    m_status = add<Label>("", 12, Colors::grey88, Qt::AlignRight);
    m_countdown = add<CountDownTimeView>();
    m_countdown->timeLable->setFont(systemFont(12));
    m_countdown->timeLable->setAlignment(Qt::AlignRight);
    for (Label* label : {m_rate, m_term, m_minimum, m_amount})
        label->setShrinksToFit(true);

    // The layouts give m_amount its vertical place and height; its sides are pinned here for both
    // styles. The status and the countdown then take their vertical place from it.
    style == Style::Row ? layOutRow() : layOutFeatured();
    m_amount->pin().left(inset).right(centerXAnchor());
    m_status->pin().after(m_amount, 4).right(inset).matchY(m_amount);
    // The countdown lies exactly over the status, so fill must keep one of the two hidden.
    m_countdown->pin().matchX(m_status).matchY(m_status);
}

void ProjectCard::addHeading()
{
    m_series = add<Label>("", boldFont(11));
    m_series->setPadding(6);
    m_series->setCornerRadius(4);
    m_series->pin().left(inset).top(inset).height(19);
    m_marks = add<Label>("", 11, markRed);
    m_marks->setPadding(6);
    m_marks->setCornerRadius(9);
    m_marks->setBorder(0.5, markRed);
    m_marks->pin().right(inset).height(18).centerYOn(m_series);
    m_name = add<Label>("", 15);
    m_name->pin().after(m_series, 8).before(m_marks, 4).centerYOn(m_series);
}

// The vertical places are fixed numbers that have to fit rowHeight: the amount starts at 103 and
// is 32 high, so it ends at 135 of 136.
void ProjectCard::layOutRow()
{
    m_ring->pin().size(52, 52).right(inset).top(41);
    m_percent->pin().matchX(m_ring).centerYOn(m_ring);
    m_rate->pin().left(inset).width(widthAnchor() * 0.36).top(42).height(32);
    m_term->pin().after(m_rate, 4).before(m_ring, 6).top(47).height(26);
    Label* caption = addCaption("预期年化收益率");
    caption->pin().left(inset).below(m_rate, 2);
    m_minimum->pin().matchX(m_term).centerYOn(caption);
    addLine(Colors::greyE8)->pin().fillX(inset).top(102);
    m_amount->pin().top(103).height(32);
}

void ProjectCard::layOutFeatured()
{
    m_ring->pin().size(136, 136).left(widthAnchor() * 0.06).top(48);
    m_rate->setAlignment(Qt::AlignHCenter);
    // Raised by 4 to balance the caption beneath it; the percentage goes above, so all three sit
    // inside the ring.
    m_rate->pin().width(104).height(40).centerXOn(m_ring).centerY(m_ring->centerYAnchor() - 4);
    addCaption("预期年化收益率")->pin().centerXOn(m_ring).below(m_rate);
    m_percent->pin().centerXOn(m_ring).above(m_rate);

    Label* caption = addCaption("项目期限");
    caption->pin().left(widthAnchor() * 0.6).top(m_ring->topEdge() + 30);
    m_term->setFont(boldFont(22));
    m_term->pin().left(caption->leftEdge()).right(inset).below(caption, 4).height(28);
    m_minimum->setFont(systemFont(13));
    m_minimum->pin().matchX(m_term).below(m_term, 12);

    m_amount->pin().below(m_ring, 6).height(30);
    m_button = add<Button>("", boldFont(17));
    m_button->setCornerRadius(22);
    m_button->pin().fillX(inset).below(m_amount, 2).height(44);
    // A tap on the button is reported through the card's own onTap, so the owner sets a single
    // handler.
    m_button->onTap = [this] { notify(onTap); };
    // The card gets its height from its contents here, whereas a row gets it from its cell.
    pin().wrap(m_button, 16);
}

Label* ProjectCard::addCaption(const QString& text)
{
    return add<Label>(text, 12, Colors::grey99);
}

void ProjectCard::fill(const ListedProject& project)
{
    // Stored first, because showHeading and showStage read m_project and not the parameter.
    m_project = project;
    showHeading();
    showStage();

    // A reused card may still be counting down for its former project, so that is stopped before
    // anything new starts.
    m_countdown->cleartime();
    const qint64 seconds = project.secondsUntilOpening();
    m_countdown->setVisible(seconds > 0);
    m_status->setVisible(seconds <= 0);
    // At the end the card is filled again from the stored project, with no new request. By then no
    // seconds are left, so a Waiting project turns Open and its status returns. A copy is passed,
    // since fill assigns its parameter to m_project.
    if (seconds > 0)
        m_countdown->productListCellstartWithCountDownTimes(double(seconds),
                                                            [this] { fill(ListedProject(m_project)); });
}

void ProjectCard::replayRing()
{
    m_ring->beginAnimation();
}

void ProjectCard::showHeading()
{
    m_series->setText(m_project.prj_type_name);
    m_series->setVisible(!m_project.prj_type_name.isEmpty());
    m_name->setText(m_project.prj_name);

    QStringList marks;
    if (m_project.is_new == "1")
        marks << "新客";
    // The pre-sale mark needs both conditions, so it goes once the project is no longer waiting,
    // even if is_pre_sale is still set.
    if (m_project.isWaiting() && m_project.is_pre_sale)
        marks << "预售";
    if (m_project.activity_id.integer() > 0)
        marks << "活动";
    // A new customers' project with an activity reads "新客 · 活动".
    m_marks->setText(marks.join(" · "));
    m_marks->setVisible(!marks.isEmpty() && m_project.stage() != Stage::Closed);
}

void ProjectCard::showStage()
{
    // Everything below is set on each call, for closed and live projects alike, so nothing of a
    // former project's colours remains.
    const StageLook look = lookOf(m_project);
    const bool isLive = m_project.stage() != Stage::Closed;
    const QColor accent = isLive ? Colors::orange : Colors::greyAA;
    const QColor text = isLive ? Colors::grey33 : Colors::grey99;

    m_series->setTextColor(accent);
    m_series->setBackgroundColor(washed(accent));
    m_name->setTextColor(text);
    m_rate->setText(StyledText(m_project.year_rate, accent).append("%", accent, systemFont(15)));
    m_term->setText({m_project.term(), text});
    // Without a minimum the label is emptied, or it would read "元起投" with no amount.
    m_minimum->setText(m_project.min_bid_amount_raw.isEmpty() ? QString() : m_project.min_bid_amount_raw + "元起投");

    m_ring->setProgressColor(isLive ? look.color : Colors::greyD8);
    // The ring takes a share of one, while progress() is in percent: 45.6 gives 0.456 here and
    // "45%" in the label.
    m_ring->setProgress(m_project.progress() / 100);
    // Cut, so that only a full project reads 100%.
    const QString percent = QString::number(m_project.progress().toInteger()) + '%';
    m_percent->setText({m_style == Style::Row ? percent : "已投" + percent, look.color});

    m_amount->setText(look.amount);
    m_status->setText({look.status, look.color});
    m_countdown->timeLable->setTextColor(look.color);
    // A row has no button, so the pointer must be checked.
    if (m_button) {
        m_button->setTitle(look.button);
        m_button->setBackgroundImage(Picture::filled(look.color));
    }
}

ProductListCell::ProductListCell()
    : card(add<ProjectCard>(ProjectCard::Style::Row))
{
    setBackgroundColor(Colors::background);
    highlightsWhenPressed = false;
    card->pin().fillX(10).top(10).bottom();
}

// The press is shown on the card, so the margin around it keeps the background colour. This
// replaces the cell's own highlight, which the constructor turns off.
void ProductListCell::setPressed(bool pressed)
{
    card->setBackgroundColor(pressed ? Colors::bar : QColor(Qt::white));
}
