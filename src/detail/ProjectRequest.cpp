#include "detail/ProjectRequest.h"

void ProjectRequest::send(const QString& url, Params params) const
{
    if (!prj_id.isEmpty())
        params["prj_id"] = prj_id;
    bussineDataService::sharedDataService().startHttpRequest(params, url, isShowHUD, "数据请求中...", false, listener);
}

void ProjectRequest::sendForBids(Params page, int pageSize) const
{
    page["pagesize"] = QString::number(pageSize);
    send(Api::Invest::invest_history, page);
}
