#include "rewards/RewardsBaseVC.h"

void RewardsBaseVC::get(const QString& url, const Params& params, const QString& HUDText)
{
    bussineDataService::sharedDataService().startHttpRequest(params, url, true, HUDText, false, this);
}

void RewardsBaseVC::serve(PagerBase& pager, const QString& url)
{
    pager.ask = [this, url](const Params& params) { get(url, params); };
    pager.reset({{"pagesize", QString::number(pager.pageSize)}});
}
