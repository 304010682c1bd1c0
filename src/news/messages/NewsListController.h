#pragma once

#include "core/BaseVC.h"
#include "news/messages/NewsListView.h"

/// The message centre: what the service has told the signed-in user.
class NewsListController : public BaseVC, public NewsListViewDelegate {
public:
    void viewDidLoad() override;

    void newsListViewRefreshDataWithRefrshType(const Params& params) override;
    void newsListViewCellDidSelectWithIndexPath(IndexPath path) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    NewsListView* newsListView = nullptr;
    /// Of the last answer that had one.
    NewsPageModel pageModel;
};
