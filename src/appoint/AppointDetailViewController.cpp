/*
 * Fetches an appointment by its id, keeps the model and hands it to the view. Taps on the action
 * buttons work from that kept model: applying again and cancelling go through the base classes,
 * while modifying opens the form with a copy.
 */
#include "appoint/AppointDetailViewController.h"

#include "appoint/ApplyofViewController.h"
#include "appoint/AppointVC.h"
#include "core/BusinessTypeManager.h"
#include "core/Routes.h"

AppointDetailViewController::AppointDetailViewController(const QString& appointmentId)
    : m_appointmentId(appointmentId)
{
}

void AppointDetailViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("预约记录");
    m_appointView = view()->add<AppointDetailView>();
    m_appointView->pin().fill();
    m_appointView->delegate = static_cast<AppointDetailDelegate*>(this);
}

void AppointDetailViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Sent on each appearance, not once on loading, so that changes made in the pushed form are
    // fetched on the way back.
    bussineDataService::sharedDataService().startHttpRequest({{"id", m_appointmentId}}, Api::Appoint::view, true, {},
                                                             false, this);
}

void AppointDetailViewController::requestDidFinished(const Answer& answer)
{
    // Answers to applying and cancelling have to go on to the base classes, which open the success
    // page or call `appointmentCancelled`.
    if (answer.busineCode != Api::Appoint::view)
        return AppointPayingVC::requestDidFinished(answer);
    m_appointModel = fromJson<AppointDetailModel>(answer.backData);
    m_appointView->reloadAppointDetailTableView(m_appointModel);
}

void AppointDetailViewController::appointDetailBtnClick(DetailButton button)
{
    switch (button) {
    case DetailButton::Reapply:
        return showpayView();
    case DetailButton::Cancel:
        return cancelAppointment(m_appointModel.id);
    case DetailButton::Modify:
        return push(new ApplyofViewController(m_appointModel));
    }
}

void AppointDetailViewController::appointCellBtnClick(const QString& prjId)
{
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(prjId));
}

void AppointDetailViewController::showpayView()
{
    // The terms are only for the pay sheet to show. The request names the old appointment by its
    // id and carries no rate, term or amount, unlike the one sent from the form.
    confirmAndSend({m_appointModel.appoint_rate, m_appointModel.appoint_time_limit, m_appointModel.appoint_money},
                   Api::Appoint::apply, {{"re_apply_id", m_appointModel.id}});
}

void AppointDetailViewController::appointmentCancelled(const Answer& answer)
{
    // The alert outlasts this screen, so it gets no listener.
    AlertShowView("预约取消成功", answer.MSG, nullptr, 0, "确定").show();
    AppointVC::returnFrom(this);
}
