/*
 * Loads the appointment zone in two steps: each appearance asks for the index, whose answer sets
 * the state, title, button and figures, and then refreshes the paged records. Answers and failures
 * are told apart by their business code, and codes not handled here go to the base class. The
 * state taken from the index decides what a tap on the button does.
 */
#include "appoint/AppointVC.h"

#include "appoint/ApplyofViewController.h"
#include "appoint/AppointDetailViewController.h"
#include "core/Routes.h"

namespace {

constexpr auto noData = "暂无数据";

// The order is that of the places in the header: the two bands, then the box. There are five
// figures here, so the sixth place stays empty.
AppointView::Figures ownFigures(const AppointProductModel& model)
{
    const AppointRecordModel& record = model.appoint_record;
    return {{"我的预约年化收益率:", record.appoint_rate.orElse(noData)},
            {"我的预约期限:", record.appoint_day.isEmpty() ? noData : record.appoint_day + "天"},
            {"预约成功:", model.appoint_success_num.orElse(noData)},
            {"预约产品:", record.prj_type_show.orElse(noData)},
            {"成交金额:", model.appoint_success_amount.orElse(noData)}};
}

AppointView::Figures zoneFigures(const AppointProductModel& model)
{
    // A lower rate alone is shown as it is, while an upper rate alone counts as no data: 5 and 8
    // give "5-8", only 5 gives "5".
    QString rates = model.min_avg_rate.orElse(noData);
    if (model.min_avg_rate.isPresent() && model.max_avg_rate.isPresent())
        rates += "-" + model.max_avg_rate;
    // Unlike the rates, the terms need both ends: 30 and 90 give "30-90天", but 30 alone shows no
    // data.
    QString terms = noData;
    if (model.time_limit_min.isPresent() && model.time_limit_max.isPresent())
        terms = model.time_limit_min + "-" + model.time_limit_max + "天";
    return {{"可预约收益率区间:", rates},
            {"预约期限范围:", terms},
            {"预约成功:", model.succ_count.orElse(noData)},
            {"预约产品:", model.prj_type.orElse(noData)},
            {"成交金额:", model.succ_amount.orElse(noData)},
            {"预约人数:", model.uid_count.orElse(noData)}};
}

} // namespace

void AppointVC::returnFrom(ViewController* screen)
{
    NavigationController* stack = screen->navigationController();
    if (AppointVC* zone = stack ? stack->find<AppointVC>() : nullptr)
        stack->popToViewController(zone);
    else
        screen->pop();
}

void AppointVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    m_appointView = view()->add<AppointView>(m_records);
    m_appointView->pin().fill();
    m_appointView->delegate = static_cast<AppointViewDelegate*>(this);

    // The query is prepared here, but the records are first refreshed when the index has answered.
    m_records.pageKey = "page";
    m_records.reset({{"num", QString::number(m_records.pageSize)}, {"status", ""}});
    m_records.ask = [this](const Params& params) {
        bussineDataService::sharedDataService().startHttpRequest(params, Api::Appoint::appoint_list, true, {}, false,
                                                                 this);
    };
}

void AppointVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    routes().hideInvestBar(true, this);
    sendRequestProductMessage();
}

void AppointVC::sendRequestProductMessage()
{
    bussineDataService::sharedDataService().startHttpRequest({}, Api::Appoint::index, true, {}, true, this);
}

void AppointVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Appoint::index) {
        if (const auto model = fromJson<std::optional<AppointProductModel>>(answer.backData))
            analyseProductData(*model);
        // The records are refreshed even when the body gives no model; the earlier state and
        // figures then stay.
        m_records.refresh();
    } else if (answer.busineCode == Api::Appoint::appoint_list) {
        m_records.accept(answer, fromJson<AppointListModel>(answer.backData).list);
    } else {
        AppointBaseVC::requestDidFinished(answer);
    }
}

void AppointVC::requestFailed(const Answer& answer)
{
    if (answer.busineCode == Api::Appoint::appoint_list)
        m_records.fail(answer);
    else
        AppointBaseVC::requestFailed(answer);
}

void AppointVC::analyseProductData(const AppointProductModel& model)
{
    using enum AppointView::State;
    // The user's own appointment is tested before the full zone, so it can still be cancelled when
    // both flags are set.
    m_currentState = model.is_has_appoint ? Cancel : model.is_limit_apply ? ZoneFull : Apply;
    m_appointmentId = model.appoint_record.id;
    setTitle(model.is_has_appoint ? "我的预约" : "预约专区");
    m_appointView->resetClickedButtonState(m_currentState);
    m_appointView->resetHeaderViewData(model.is_has_appoint ? ownFigures(model) : zoneFigures(model));
}

// A full zone matches neither branch, so a tap does nothing then.
void AppointVC::appointBtnClieked()
{
    if (m_currentState == AppointView::State::Apply)
        push(new ApplyofViewController);
    else if (m_currentState == AppointView::State::Cancel)
        cancelAppointment(m_appointmentId);
}

void AppointVC::appointViewDidSelectRow(const AppointModel& record)
{
    push(new AppointDetailViewController(record.id));
}
