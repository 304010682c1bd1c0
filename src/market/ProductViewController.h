#pragma once

#include "market/MarketRootVC.h"
#include "market/ProjectViews.h"
#include "ui/Pager.h"

/// The list tab: every project, page by page.
class ProductViewController : public MarketRootVC {
public:
    ProductViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void askForPage(const Params& params);
    void removeOverlay();

    Pager<ListedProject> m_pager;
    bool m_showsOverlay = false;
};
