#pragma once

#include "appoint/AppointBaseVC.h"
#include "appoint/AppointView.h"

/// The appointment zone: its figures or the user's own, the records, and the button that applies or cancels.
class AppointVC : public AppointBaseVC, private AppointViewDelegate {
public:
    /// Pops to the zone, or one screen back when the zone is not on the screen's stack.
    static void returnFrom(ViewController* screen);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void sendRequestProductMessage();
    void analyseProductData(const AppointProductModel& model);

    void appointBtnClieked() override;
    void appointViewDidSelectRow(const AppointModel& record) override;
    /// The only alert that reports here is that of a cancellation.
    void alertShowViewDidDismissWithButtonIndex(const AlertShowView&, int) override { sendRequestProductMessage(); }

    AppointView* m_appointView = nullptr;
    AppointView::State m_currentState = AppointView::State::Apply;
    QString m_appointmentId;
    Pager<AppointModel> m_records;
};
