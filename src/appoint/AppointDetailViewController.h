#pragma once

#include "appoint/AppointDetailView.h"
#include "appoint/AppointPayingVC.h"

/// One appointment in full, to cancel or modify while it is active and to apply for again once it has ended.
class AppointDetailViewController : public AppointPayingVC, private AppointDetailDelegate {
public:
    explicit AppointDetailViewController(const QString& appointmentId);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;
    /// Opens the pay sheet for a re-application on the same terms.
    void showpayView() override;

private:
    void appointDetailBtnClick(DetailButton button) override;
    void appointCellBtnClick(const QString& prjId) override;
    void appointmentCancelled(const Answer& answer) override;

    const QString m_appointmentId;
    AppointDetailView* m_appointView = nullptr;
    AppointDetailModel m_appointModel;
};
