/*
 * Turns an appointment into table rows and the buttons that go with its status.
 * `reloadAppointDetailTableView` is the way in for data: it sets the buttons, stores the rows and
 * reloads the table, whose callbacks read them. Taps leave through the delegate as a button kind
 * or a project id.
 */
#include "appoint/AppointDetailView.h"

#include "appoint/AppointActionBar.h"
#include "appoint/AppointLook.h"
#include "ui/RecardTableViewCell.h"

AppointDetailView::AppointDetailView()
    : View(Qt::white)
    , m_table(add<TableView>())
    , m_actions(add<AppointActionBar>())
{
    m_actions->pin().fillX().bottom().height(AppointActionBar::barHeight);
    m_table->pin().fillX().top().above(m_actions);
    m_table->rowHeight = RecardTableViewCell::rowHeight;
    m_table->numberOfRows = [this](int) { return m_rows.size(); };
    m_table->cellForRow = [this](IndexPath path) { return cellFor(m_rows.value(path.row)); };
    // Shows the captions before there is any data.
    reloadAppointDetailTableView({});
}

void AppointDetailView::reloadAppointDetailTableView(const AppointDetailModel& detail)
{
    showActions(detail);
    // Stored before the reload, since the table's callbacks take both the count and the contents
    // from `m_rows`.
    m_rows = rowsOf(detail);
    m_table->reloadData();
}

QList<AppointDetailView::Row> AppointDetailView::rowsOf(const AppointDetailModel& detail)
{
    using AppointLook::withUnit;
    const QColor figure(255, 110, 64);
    // A rate whose whole number is negative, such as "-1", is shown as "-"; "5.2" is shown as it
    // came.
    const QString yield = detail.appoint_income_rate.integer() < 0 ? Text("-") : detail.appoint_income_rate;
    QList<Row> rows = {{"预约时间:", detail.ctime, {3, 133, 232}},
                       {"预约金额:", withUnit(detail.appoint_money, "元")},
                       {"预期年化收益率:", detail.appoint_rate, figure},
                       {"预约有效期:", withUnit(detail.appoint_time_limit, "天")},
                       {"预约状态:", detail.status_show, AppointLook::statusColor(detail.status, {})},
                       {"实际年化收益:", yield},
                       {"匹配金额:", withUnit(detail.amount, "元")},
                       {"匹配时间:", detail.etime},
                       {"匹配产品:"}};
    for (const AppointPrjModel& project : detail.prj_list) {
        rows << Row{project.invest_time, project.invest_money, figure};
        // Without an amount the project's row gets no id, and so `cellFor` shows no button in it.
        if (!project.invest_money.isEmpty())
            rows.last().prjId = project.prj_id;
    }
    return rows;
}

TableCell* AppointDetailView::cellFor(const Row& row)
{
    auto* cell = m_table->dequeue<RecardTableViewCell>();
    cell->title->setText(row.title);
    cell->content->setText(row.value);
    // Only the status row can bring an invalid colour: `statusColor` returns its fallback, here
    // `{}`, for a status outside 0 to 3.
    if (row.color.isValid())
        cell->content->setTextColor(row.color);
    if (row.prjId) {
        cell->button->show();
        // The id is copied into the closure, because `row` is a temporary that is gone by the time
        // of the tap.
        cell->button->onTap = [this, prjId = *row.prjId] {
            if (delegate)
                delegate->appointCellBtnClick(prjId);
        };
    }
    return cell;
}

void AppointDetailView::showActions(const AppointDetailModel& detail)
{
    using enum AppointDetailDelegate::DetailButton;
    // The delegate is looked up at the tap, as the constructor already comes through here before
    // one can be set.
    const auto reporting = [this](AppointDetailDelegate::DetailButton button) {
        return [this, button] {
            if (delegate)
                delegate->appointDetailBtnClick(button);
        };
    };
    // The order matters: an appointment that is neither active nor ended leaves the bar empty, so
    // `is_limit_apply` counts only once it has ended. "1" then gives the disabled notice, and
    // anything else the button to apply again.
    if (detail.isActive())
        m_actions->showCancelAndModify(reporting(Cancel), reporting(Modify));
    else if (!detail.hasEnded())
        m_actions->removeSubviews();
    else if (detail.is_limit_apply == "1")
        m_actions->showZoneFull();
    else
        m_actions->showButton("重新发起预约", reporting(Reapply));
}
