#pragma once

#include "core/BaseVC.h"
#include "ui/Pager.h"

/// How every rewards screen asks the service.
class RewardsBaseVC : public BaseVC {
protected:
    void get(const QString& url, const Params& params = {}, const QString& HUDText = "数据加载中");
    /// Lets the pager ask this path for ten rows at a time. Nothing is sent yet.
    void serve(PagerBase& pager, const QString& url);
};
