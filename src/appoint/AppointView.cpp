/*
 * Builds the zone's content and keeps it in step with the pager and with the figures and state it
 * is given. The constructor lays out the list with its header and the button bar; while the header
 * is built, its labels are collected in display order, and later figures are written to them by
 * position. Each change in the pager recomputes one flag, which the table's handlers read to show
 * either the records or a single row saying that there are none.
 */
#include "appoint/AppointView.h"

#include "Tools/Colors.h"
#include "appoint/AppointLook.h"

namespace {

// The parts of the header add up to this: the bands take 5 to 55 and 60 to 110, the box 115 to
// 195, the section title 200 to 235, and the column headings get the remaining 30. A change to one
// part must be made here too, and it also shifts the height of the empty row.
constexpr qreal headerHeight = 265;
constexpr qreal barHeight = 70;
const QColor rowGrey = Colors::grey(115);

/// The heading and the rows share three equal columns.
Label* addColumn(View* row, int index, const QString& text, qreal fontSize, const QColor& color)
{
    auto* label = row->add<Label>(text, fontSize, color, Qt::AlignHCenter);
    label->setShrinksToFit(true);
    // The thirds are of the screen, not of the row, so the row must be as wide as the screen: at
    // 360, column 1 runs from 120 to 240.
    label->pin().fillY().left(index * screenWidth() / 3).width(screenWidth() / 3);
    return label;
}

class AppointCell : public TableCell {
public:
    AppointCell() { m_time->setNumberOfLines(2); }

    void fill(const AppointModel& record)
    {
        // The day over the hour, whatever the width.
        m_time->setText(record.ctime.trimmed().replace(' ', '\n'));
        // The text is compared whole, unit included, so only this exact form of zero becomes a
        // dash.
        m_amount->setText(record.appoint_money == "0.00元" ? QString("--") : QString(record.appoint_money));
        m_status->setText(record.status_show);
        m_status->setTextColor(AppointLook::statusColor(record.status, rowGrey));
    }

private:
    Label* m_time = addColumn(this, 0, {}, 14, rowGrey);
    Label* m_amount = addColumn(this, 1, {}, 12, rowGrey);
    Label* m_status = addColumn(this, 2, {}, 12, rowGrey);
};

class NoDataCell : public TableCell {
public:
    NoDataCell()
    {
        highlightsWhenPressed = false;
        auto* text = add<Label>("暂无数据", 17, Colors::grey(200), Qt::AlignHCenter);
        text->pin().fillX(10).bottom(10).height(24);
        // The picture takes the height left above the text: 36 in a row of 80, and 136 in a row of
        // 180.
        add<ImageView>("zup_no_record", ContentMode::AspectFit)->pin().centerX().width(100).top(10).above(text);
    }
};

} // namespace

AppointView::AppointView(Pager<AppointModel>& records)
    : View(Colors::background)
    , contentView(add<SwipeLoadListView>())
{
    contentView->setBackgroundColor(Qt::white);
    contentView->pin().fillX().top().bottom(barHeight);
    contentView->setTableHeaderView(layoutHearderView());
    layoutRecords(records);

    View* bar = add(Colors::bar);
    bar->pin().fillX().bottom().height(barHeight);
    m_appointBtn = bar->add<Button>();
    // Until the first state arrives the button is grey and has no title, so it gets a spoken name
    // here.
    m_appointBtn->setAccessibleName("申请预约");
    m_appointBtn->setBackgroundColor(Qt::gray);
    m_appointBtn->pin().fillX(10).top(15).height(40);
    m_appointBtn->onTap = [this] {
        if (delegate)
            delegate->appointBtnClieked();
    };
}

void AppointView::layoutRecords(Pager<AppointModel>& records)
{
    records.attach(contentView);
    records.onChange = [this, &records] {
        // An empty pager means "no records" only once a page has been counted: page 0 with no rows
        // shows just the header, page 1 with no rows shows the empty row.
        m_isFootHidden = records.page() > 0 && records.size() == 0;
        contentView->setHeaderOnly(records.size() == 0);
        contentView->separatorColor = m_isFootHidden ? QColor() : Colors::line;
    };
    contentView->separatorInset = 0;
    // The handler in place at this moment is copied into the capture before the new one replaces
    // it, so the wrapper calls the old one and not itself. The pager must therefore be attached
    // first, and the cells filled before cellForRow is wrapped in the same way below.
    contentView->numberOfRows = [this, count = contentView->numberOfRows](int section) {
        return m_isFootHidden ? 1 : count(section);
    };
    contentView->heightForRow = [this](IndexPath) {
        // The empty row fills what the header leaves, within limits: a list 400 high gives 135,
        // one of 300 gives 80 instead of 35, and one of 600 gives 180 instead of 335.
        return m_isFootHidden ? std::clamp(contentView->frame().height() - headerHeight, 80.0, 180.0) : 45;
    };
    records.fillCells<AppointCell>(&AppointCell::fill);
    contentView->cellForRow = [this, recordCell = contentView->cellForRow](IndexPath path) {
        return m_isFootHidden ? contentView->dequeue<NoDataCell>() : recordCell(path);
    };
    records.onSelect([this](const AppointModel& record) {
        // The empty row stands for no record, so a tap on it is not reported.
        if (delegate && !m_isFootHidden)
            delegate->appointViewDidSelectRow(record);
    });
}

View* AppointView::layoutHearderView()
{
    auto* header = new View(Colors::background);
    // The width must be set before the box is added, because the box works out its columns from
    // its own frame.
    header->setFrame(0, 0, screenWidth(), headerHeight);
    View* rate = addBand(header, "applybackone", {255, 89, 0});
    rate->pin().top(5);
    View* term = addBand(header, "applybacktwo", {41, 128, 242});
    term->pin().below(rate, 5);
    View* box = addBox(header);
    box->pin().below(term, 5);

    View* section = header->add(Qt::white);
    section->pin().fillX().below(box, 5).height(35);
    auto* icon = section->add<ImageView>("applyhistort", ContentMode::AspectFit);
    icon->pin().size(13.5, 15).left(8).centerY();
    section->add<Label>("预约记录", 15)->pin().after(icon, 5).fillY();

    View* columns = header->add();
    columns->pin().fillX().below(section).bottom();
    int index = 0;
    for (const char* heading : {"预约时间", "预约金额", "预约状态"})
        addColumn(columns, index++, heading, 12, Qt::black);
    return header;
}

View* AppointView::addBand(View* header, const Picture& background, const QColor& valueColor)
{
    auto* band = header->add<ImageView>(background);
    band->pin().fillX(6).height(50);
    auto* title = band->add<Label>("", 12, Colors::grey(112));
    title->pin().fillX(15).top(2).height(18);
    auto* value = band->add<Label>("", 20, valueColor);
    value->setShrinksToFit(true);
    value->pin().fillX(15).below(title).bottom(2);
    m_figures << FigureLabels{title, value};
    return band;
}

View* AppointView::addBox(View* header)
{
    View* box = header->add(Qt::white);
    box->setBorder(1, Colors::grey(223));
    box->pin().fillX(6).height(80);
    // On a screen of 360 the box is 348 wide, so a column is 161.5: the titles start at 20 and
    // 181.5, and 5 stays free at the right. The second row starts at 41 and ends at 77 of 80.
    const qreal columnWidth = (box->frame().width() - 25) / 2;
    for (int place = 0; place < 4; ++place) {
        // With the two bands before it, this is the fourth figure, which is the product in both
        // sets of figures.
        const bool isProduct = place == 1;
        auto* title = box->add<Label>("", 12, Colors::grey(128));
        title->setFrame(20 + place % 2 * columnWidth, 3 + place / 2 * 38, columnWidth, 18);
        auto* value =
            isProduct ? box->add<Label>("", 12, QColor(0, 176, 0)) : box->add<Label>("", 14, Colors::grey(56));
        value->setShrinksToFit(true);
        value->pin().matchX(title).below(title).height(18);
        m_figures << FigureLabels{title, value};
    }
    return box;
}

void AppointView::resetHeaderViewData(const Figures& figures)
{
    // The loop runs over the labels, not the figures: a missing figure yields empty texts, which
    // clears what an earlier, longer set left in that place. Figures beyond the sixth are ignored.
    for (qsizetype place = 0; place < m_figures.size(); ++place) {
        m_figures[place].title->setText(figures.value(place).title);
        m_figures[place].value->setText(figures.value(place).value);
    }
}

void AppointView::resetClickedButtonState(State state)
{
    const auto show = [this](const QString& title, const QColor& background) {
        m_appointBtn->setAccessibleName(title);
        m_appointBtn->setTitle(title);
        m_appointBtn->setBackgroundColor(background);
    };
    m_appointBtn->setEnabled(state != State::ZoneFull);
    switch (state) {
    case State::Apply:
        return show("申请预约", {245, 168, 51});
    case State::Cancel:
        return show("取消预约", AppointLook::blue);
    case State::ZoneFull:
        return show(AppointLook::zoneFull, AppointLook::zoneFullGrey);
    }
}
