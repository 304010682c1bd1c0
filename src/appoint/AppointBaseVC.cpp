/*
 * Takes a cancellation from the question to its result: confirm, send, then call
 * `appointmentCancelled`, which a subclass may replace. A subclass that overrides
 * `requestDidFinished` has to pass on the answers it doesn't handle, or the cancellation goes
 * unreported.
 */
#include "appoint/AppointBaseVC.h"

#include "ui/YCCustomAlertView.h"

void AppointBaseVC::cancelAppointment(const QString& id)
{
    YCCustomAlertView::ask(
        this, {"您真的要取消自动投标吗？后期若再参与，可能需要更长时间的等待", 12, YCCustomAlertView::darkText},
        "确认取消", "返回", {}, [this, id] { sendRequestCancelData(id); });
}

void AppointBaseVC::sendRequestCancelData(const QString& id)
{
    // An empty id is refused with a message. While a cancellation from this screen is under way, a
    // second one is dropped silently.
    if (id.isEmpty())
        Alert::tell("提示", "未找到预约记录，请稍后重试");
    else if (!bussineDataService::isUnderWay(Api::Appoint::cancel, this))
        bussineDataService::sharedDataService().startHttpRequest({{"id", id}}, Api::Appoint::cancel, true,
                                                                 "正在取消中...", true, this);
}

void AppointBaseVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Appoint::cancel)
        appointmentCancelled(answer);
}

void AppointBaseVC::appointmentCancelled(const Answer& answer)
{
    AlertShowView("预约取消成功", answer.MSG, this, 0, "确定").show();
}

void AppointBaseVC::requestFailed(const Answer& answer)
{
    showMessageOf(answer, "提示");
}
