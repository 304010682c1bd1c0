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

protected:
    /// Gives the list its row height and its cells.
    virtual void setUpRows(TableView* list);

    Pager<ListedProject> m_pager;

private:
    void askForPage(const Params& params);
    void removeOverlay();

    bool m_showsOverlay = false;
};
