#pragma once

#include "appoint/AppointBaseVC.h"
#include "core/web/ZUPWebViewController.h"
#include "invest/pay/PaySheetHost.h"

/// A screen that makes or changes an appointment through the pay sheet, and then opens the success screen.
class AppointPayingVC : public AppointBaseVC, public showPayDelegate {
public:
    void requestDidFinished(const Answer& answer) override;

protected:
    AppointPayingVC();

    /// Shows the terms on the pay sheet. Its commit sends the fields with the pay password.
    void confirmAndSend(const PayBanViewAppointDataManager& terms, const QString& requestURL, const Params& fields);

private:
    PaySheetHost::AgreementPage agreementPage(qint64 agreementId, const QString& defaultTitle);

    PaySheetHost m_paySheet;
};
