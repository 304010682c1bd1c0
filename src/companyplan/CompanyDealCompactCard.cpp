/*
 * Lays out one project as a fixed card: the heading on top, a thin progress line under it, and
 * three equal columns of figures below. All of it is placed once, in the constructor, from the
 * project it is given.
 */
#include "companyplan/CompanyDealCompactCard.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "ui/CustomProgress.h"

namespace {

const QColor termBlue{0, 120, 191};
const QColor progressBlue{76, 132, 179};
const QColor rateOrange{255, 107, 61};

void addHeading(View* panel, const FinancialModel& project)
{
    auto* name = panel->add<Label>(project.prj_type_name + ':', boldFont(15));
    // The caps keep a long name or term from running into the arrow: at most the name ends at 110,
    // the term at 296 and the activity icon at 325.
    name->pin().left(10).top(4).size(std::min(name->naturalSize().width(), 100.0), 20);
    // The blue part starts after the two characters of the prefix and is as long as the limit, so
    // the term must begin with the limit's own text.
    auto* term = panel->add<Label>(StyledText("期限" + project.term()).style(2, project.time_limit.size(), termBlue),
                                   boldFont(15), Colors::grey55);
    term->pin().after(name, 6).top(4).size(std::min(term->naturalSize().width(), 180.0), 20);
    if (project.activity_id.integer() >= 1)
        panel->add<ImageView>("activity_icon")->pin().after(term, 3).top(7).size(26, 15);
    panel->add<ImageView>("rightboult.png")->pin().right(8).top(8).size(8, 13);
}

void addFigure(View* panel, int column, const StyledText& value, const QString& caption)
{
    // At a screen width of 360 a column is about 113 wide, and each value stops 4 short of the
    // next.
    const qreal width = (screenWidth() - 20) / 3;
    auto* figure = panel->add<Label>(value, boldFont(11));
    figure->pin().left(10 + column * width).top(34).size(width - 4, 15);
    panel->add<Label>(caption, 11, Colors::grey(99))->pin().matchX(figure).below(figure, 3).height(15);
}

} // namespace

CompanyDealCompactCard::CompanyDealCompactCard(const FinancialModel& project)
    : View(QColor(252, 250, 252))
{
    setFrame(0, 0, screenWidth(), 80);
    View* panel = add(Qt::white);
    panel->setBorder(1, Colors::grey(223));
    panel->pin().fill(5);
    addHeading(panel, project);

    // At 100 the bar takes the grey of its track, so a completed project shows no blue.
    auto* bar =
        panel->add<CustomProgress>(Colors::greyE2, project.schedule.integer() == 100 ? Colors::greyE2 : progressBlue);
    bar->pin().fillX(1).top(27).height(2);
    bar->setTureProgressValue(project.schedule);

    addFigure(panel, 0, {project.year_rate + '%', project.is_rate_yellow.integer() ? rateOrange : QColor(Qt::black)},
              "预期年化收益率");
    addFigure(panel, 1, project.limits(project.min_bid_amount_name, project.max_bid_amount_name), "投资限额(元)");
    addFigure(panel, 2, QString(project.wanyuanProfit), "每万元收益(元)");
}
