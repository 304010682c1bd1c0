/*
 * Puts the pay sheet between a screen's terms and its request. `confirmAndSend` shows the terms,
 * and the password handed back by the sheet starts the request with the screen's fields. An answer
 * to applying or editing opens the success page, and others go on to `AppointBaseVC`.
 */
#include "appoint/AppointPayingVC.h"

#include "appoint/AppointmentSuccessViewController.h"

AppointPayingVC::AppointPayingVC()
{
    m_paySheet.compactPage = agreementPage(Agreement::appointment, "预约协议");
    m_paySheet.serviceCompactPage = agreementPage(Agreement::appointmentLoan, "借款协议");
}

PaySheetHost::AgreementPage AppointPayingVC::agreementPage(qint64 agreementId, const QString& defaultTitle)
{
    // A factory: each call makes a new page, titled with the given name or, if that is empty, with
    // the default.
    return [=, this](const QString& name) {
        auto* page = new ZUPWebViewController(name.isEmpty() ? defaultTitle : name, agreementId);
        page->ifapply = true;
        page->delegate = this;
        return page;
    };
}

void AppointPayingVC::confirmAndSend(const PayBanViewAppointDataManager& terms, const QString& requestURL,
                                     const Params& fields)
{
    m_paySheet.show(terms, [=, this](const QString& password) {
        // The password goes into a copy, so the captured fields stay as they were if the sheet
        // calls this again.
        Params params = fields;
        // The service takes this one password unencrypted.
        params["safe_pwd"] = password;
        bussineDataService::sharedDataService().startHttpRequest(params, requestURL, true, {}, true, this);
    });
}

void AppointPayingVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Appoint::apply || answer.busineCode == Api::Appoint::doEditAppoint)
        push(new AppointmentSuccessViewController);
    else
        AppointBaseVC::requestDidFinished(answer);
}
