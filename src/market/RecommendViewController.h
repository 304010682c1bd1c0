#pragma once

#include "core/BaseVC.h"
#include "invest/quick/QuickInvest.h"
#include "market/models/ListedProject.h"

class HomeBannerView;

/// The older recommend page: the banners over one project, invested in by steps of 1,000 yuan.
class RecommendViewController : public BaseVC {
public:
    explicit RecommendViewController(const ListedProject& project);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

    HomeBannerView* bannerView = nullptr;

private:
    void MakeConvenInvestViewdata(ConvenientInvestManager& data) const;
    void cardTapped();

    const ListedProject m_project;
    QuickInvest m_quickInvest{this};
};
