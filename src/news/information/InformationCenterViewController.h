/*
 * A screen that is at once the delegate of the tabbed list view and the receiver of request
 * answers, so a tab's wish for a page and the reply to it meet in one object.
 */
#pragma once

#include "core/BaseVC.h"
#include "news/information/InformationCeterView.h"

/// The information centre: what the platform has published.
class InformationCenterViewController : public BaseVC, public InformationCeterDelegate {
public:
    void viewDidLoad() override;

    void requestDataWithRequestType(const Params& params) override;
    void cellSelectMetho(const InformationListModel& item) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    InformationCeterView* informationView = nullptr;
};
