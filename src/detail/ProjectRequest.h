#pragma once

#include "core/network/bussineDataService.h"

/// Reads something about one project from the service.
struct ProjectRequest {
    QString prj_id;
    HttpBackDelegate* listener;
    /// Under the progress overlay, or in the background.
    bool isShowHUD = true;

    void send(const QString& url, Params params = {}) const;
    void sendForPlan() const { send(Api::Invest::prj_replay_plan, {{"is_actual", "0"}}); }
    /// `page` holds the page's number, as the pager gives it.
    void sendForBids(Params page, int pageSize) const;
};
