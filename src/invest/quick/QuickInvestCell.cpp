/*
 * Lays out a project's card once and refills it for each project. The constructor adds heading,
 * ring, figures and footer in that order, because later parts are pinned to earlier ones. `fill`
 * stores the project, and the show methods read it from `m_project`. For the ring and the footer,
 * `lookOf` turns the stage into texts, colours and widths, which `showStatus` applies. When the
 * countdown of a waiting project ends, `showStatus` runs again, so the card can take its next look
 * without another `fill`.
 */
#include "invest/quick/QuickInvestCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "ui/CircleProgressView.h"
#include "ui/CountDownTimeView.h"

namespace {

using Stage = ListedProject::Stage;

const QColor termBlue{43, 125, 194};
const QColor preSaleBlue{0, 150, 250};
const QColor rateOrange{255, 107, 61};
const QColor investOrange{255, 99, 38};
const QColor openRing{255, 147, 114};
const QColor justOpenedRing{255, 110, 64};
const QColor reminderGreen{0, 171, 20};
const QColor countdownGreen{41, 162, 44};
const QColor trackGrey = Colors::grey(222);

struct StatusLook {
    QString leftFooter;
    /// Empty where the countdown stands.
    QString rightFooter;
    QColor rightColor;
    StyledText centre;
    /// Empty where the ring is no button.
    QString buttonName;
    qreal ringWidth = 5;
    QColor ringColor = Colors::orange;
};

// Without any reminder state the centre of the ring stays blank. With one, "1" reads as set and
// every other value as not set.
QString reminderText(const FinancialbillModel& remind)
{
    if (!remind.is_available.isPresent())
        return {};
    return remind.is_available == "1" ? "已设\n提醒" : "开标\n提醒";
}

// Values left out of a result keep the defaults of `StatusLook`: a waiting project names no ring,
// so it gets width 5 in orange. An empty right footer is also a signal, as it makes `showStatus`
// run the countdown in that place.
StatusLook lookOf(const ListedProject& project)
{
    const QString total = project.demand_amount_value + project.demand_amount_unit;
    const QString bids = QString("已有%1笔投资").arg(project.invest_count);
    const StyledText invest("投资", investOrange);
    switch (project.stage()) {
    case Stage::Waiting:
        return {"总募集" + total,
                {},
                countdownGreen,
                {reminderText(project.remind), reminderGreen},
                project.remind.is_available == "1" ? "已设提醒" : "开标提醒"};
    case Stage::PreSale:
        return {"剩余募集金额" + project.rest_remaind_amount,
                {},
                termBlue,
                {"预售", preSaleBlue, boldFont(20)},
                "预售投资",
                3,
                preSaleBlue};
    case Stage::PreSaleOver:
        return {"剩余募集金额" + project.rest_remaind_amount, {}, termBlue, {"预售", trackGrey, boldFont(20)}, {}, 3};
    case Stage::Open:
        // The stage can be `Open` while `isOpen` is still false. The whole sum then counts as
        // remaining, with 0 investments, and the ring is wider (5 instead of 3) and of another
        // colour.
        if (project.isOpen())
            return {"剩余募集金额" + project.remaining_amount_view, bids, openRing, invest, "立即投资", 3, openRing};
        return {"剩余募集金额" + total, "已有0笔投资", openRing, invest, "立即投资", 5, justOpenedRing};
    // Leaves the switch for the return below it, which gives no button name and so makes the ring
    // untappable.
    case Stage::Closed:
        break;
    }
    return {"投资已完成", bids, Colors::grey99};
}

} // namespace

QuickInvestCell::QuickInvestCell()
{
    setBackgroundColor({240, 237, 240});
    highlightsWhenPressed = false;
    View* panel = add(Colors::grey(247));
    panel->setBorder(1, Colors::grey(227));
    panel->pin().fillX(5).top(5).bottom();
    panel->addLine(Colors::grey(204))->pin().resetY().height(1).bottom();
    View* area = panel->add(Qt::white);
    area->pin().fillX(1).top().height(95);
    area->addLine(Colors::grey(214))->pin().resetY().height(1).bottom();

    addHeading(area);
    addStatus(area);
    addFigures(area);
    addFooter(panel, area);
}

void QuickInvestCell::addHeading(View* area)
{
    // The name and the term get no width here, since it depends on their texts; `showHeading` sets
    // it on every fill.
    m_name = area->add<Label>("", 15);
    m_name->pin().left(10).top(9).height(20);
    m_term = area->add<Label>("", 15);
    m_term->pin().after(m_name, 6).matchY(m_name);
    m_activityIcon = area->add<ImageView>(Picture(), ContentMode::AspectFit);
    m_activityIcon->pin().after(m_term, 3).top(12).size(50, 15);
    m_activityBadge = area->add<ImageView>("isActivity_X");
    // The left edge is missing on purpose: `showMarks` pins it, depending on whether the activity
    // icon is there.
    m_activityBadge->pin().top(12).size(54, 15);
    m_newcomerMark = area->add<ImageView>("lastisnewpage");
    m_newcomerMark->pin().right().top().size(36, 36);
}

void QuickInvestCell::addStatus(View* area)
{
    ring = area->add<CircleProgressView>();
    // The ring takes no touches itself. `m_button`, pinned over the same area, handles them.
    ring->touches = Touches::None;
    ring->setTrackColor(trackGrey);
    ring->pin().size(65, 65).right(20).top(22);
    m_centre = area->add<Label>("", 18, Qt::black, Qt::AlignHCenter);
    m_centre->setNumberOfLines(0);
    m_finishedMark = area->add<ImageView>("Finceend");
    m_finishedMark->pin().size(30, 30).centerXOn(ring).centerYOn(ring);
    m_button = area->add<Button>();
    // The action is chosen at the tap, from the project that the card holds by then, so a refilled
    // card needs no new handler.
    m_button->onTap = [this] { notify(m_project.stage() == Stage::Waiting ? onRemind : onInvest); };
    for (View* view : std::initializer_list<View*>{m_centre, m_button})
        view->pin().matchX(ring).matchY(ring);
}

void QuickInvestCell::addFigures(View* area)
{
    // Created before the rate, although it stands to its right, because the right edge of the rate
    // is pinned to it.
    m_limit = area->add<Label>("", scaled(17));
    m_limit->pin().left(scaled(105)).before(ring, 4).top(39).height(30);
    m_rate = area->add<Label>("", scaled(18), rateOrange);
    m_rate->pin().left(10).before(m_limit, 4).matchY(m_limit);
    for (const auto& [figure, caption] : {std::pair{m_rate, "预期年化收益率"}, {m_limit, "投资限额(元)"}}) {
        figure->setShrinksToFit(true);
        area->add<Label>(caption, 11, Colors::grey(99))->pin().matchX(figure).below(figure, 1).height(20);
    }
}

void QuickInvestCell::addFooter(View* panel, View* area)
{
    m_rightFooter = panel->add<Label>("", 11, Colors::grey99, Qt::AlignRight);
    // The right footer has a fixed width and the left one takes what remains, shrinking its text
    // if needed. The countdown lies exactly over the right footer, and `showStatus` fills one of
    // the two.
    m_rightFooter->pin().right(5).width(130).below(area).height(24);
    m_leftFooter = panel->add<Label>("", 11, Colors::grey99);
    m_leftFooter->setShrinksToFit(true);
    m_leftFooter->pin().left(5).before(m_rightFooter).matchY(m_rightFooter);
    m_countdown = panel->add<CountDownTimeView>();
    m_countdown->ifPrjTableViewCell = true;
    m_countdown->timeLable->setFont(systemFont(12));
    m_countdown->timeLable->setAlignment(Qt::AlignRight);
    m_countdown->pin().matchX(m_rightFooter).matchY(m_rightFooter);
}

void QuickInvestCell::fill(const ListedProject& project)
{
    m_project = project;
    showHeading();
    showMarks();
    m_rate->setText(StyledText(project.year_rate).append("%", {}, boldFont(16)));
    m_limit->setText(project.limits());
    showStatus();
}

void QuickInvestCell::showHeading()
{
    const bool isLive = m_project.stage() != Stage::Closed;
    const QColor faded = Colors::grey(179);
    m_name->setText({m_project.prj_type_name + ':', isLive ? QColor(Qt::black) : faded});
    StyledText term("期限" + m_project.term(), isLive ? Colors::grey(145) : faded);
    // Colours the figure alone. The caption takes up characters 0 and 1, so a `time_limit` of "90"
    // turns characters 2 and 3 blue.
    if (isLive)
        term.style(2, m_project.time_limit.size(), termBlue);
    m_term->setText(term);
    // The widths follow the texts up to a cap, as the term and the icons are pinned one after the
    // other. A name 70 wide gets 70, one 140 wide gets 100.
    m_name->pin().width(std::min(m_name->naturalSize().width(), 100.0));
    m_term->pin().width(std::min(m_term->naturalSize().width(), 180.0));
}

void QuickInvestCell::showMarks()
{
    // Both conditions matter: the id says that there is an activity, and the check of
    // `activity_ext_info` guards the access to its icon in the next line.
    const bool hasActivity = m_project.activity_id.integer() > 0 && m_project.activity_ext_info;
    const QString icon = hasActivity ? m_project.activity_ext_info->icon : QString();
    icon.isEmpty() ? m_activityIcon->setImage("activity_icon") : m_activityIcon->setImageUrl(icon);
    // The built-in icon, used when the activity brings none, is narrower than a loaded one.
    m_activityIcon->pin().width(icon.isEmpty() ? 26 : 50);
    m_activityIcon->setVisible(hasActivity);
    // Without an activity the badge moves up to the term, so that the hidden icon leaves no gap.
    m_activityBadge->pin().after(hasActivity ? static_cast<View*>(m_activityIcon) : m_term, 3);
    m_activityBadge->setVisible(m_project.is_xzd.integer() >= 1);
    m_newcomerMark->setVisible(m_project.is_new == "1");
}

void QuickInvestCell::showStatus()
{
    const Stage stage = m_project.stage();
    const StatusLook look = lookOf(m_project);
    ring->setProgressWidth(look.ringWidth);
    ring->setTrackWidth(1);
    ring->setProgressColor(look.ringColor);
    // The ring takes a fraction, so a progress of 45 becomes 0.45. A closed project is drawn at
    // 0.6 whatever its progress, with the finished mark in the centre.
    ring->setProgress((stage == Stage::Closed ? Decimal(60) : m_project.progress()) / 100);
    m_centre->setText(look.centre);
    m_finishedMark->setVisible(stage == Stage::Closed);
    m_button->setAccessibleName(look.buttonName);
    m_button->setVisible(!look.buttonName.isEmpty());
    m_leftFooter->setText(look.leftFooter);
    m_rightFooter->setText({look.rightFooter, look.rightColor});

    // Stands before the early return, so that a reused card also drops the previous project's
    // countdown when the new one shows a text instead.
    m_countdown->cleartime();
    m_countdown->setVisible(look.rightFooter.isEmpty());
    if (!look.rightFooter.isEmpty())
        return;
    m_countdown->timeLable->setTextColor(look.rightColor);
    // A pre-sale keeps its look when its time is up.
    m_countdown->startWithCountDownTimes(double(m_project.secondsUntilOpening()),
                                         stage == Stage::Waiting ? Action([this] { showStatus(); }) : Action());
}
