/*
 * Connects the news view with the service and the article page. Requests go out with this
 * controller as their receiver, and both outcomes are handed to informationView, which shows them.
 */
#include "news/information/InformationCenterViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "news/information/NewsInfoViewController.h"

void InformationCenterViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Colors::grey(250));
    setTitle("资讯中心");
    informationView = view()->add<InformationCeterView>(this);
    informationView->pin().fill();
    // Comes after informationView is assigned, since the answers are passed to it.
    informationView->selectPublicMethods(0);
}

void InformationCenterViewController::requestDataWithRequestType(const Params& params)
{
    // The caller's fields are constant, so the device number is added to a copy.
    Params fields = params;
    fields["device_no"] = Tools::getIdfa();
    bussineDataService::sharedDataService().startHttpRequest(fields, Api::Public::getNews, true, {}, false, this);
}

void InformationCenterViewController::requestDidFinished(const Answer& answer)
{
    informationView->reloadInformationView(answer, fromJson<InformationModel>(answer.backData));
}

void InformationCenterViewController::requestFailed(const Answer& answer)
{
    // The view is told of the failure as well, beside the message to the user.
    informationView->requestDataFailed(answer);
    showMessageOf(answer, "提示");
}

void InformationCenterViewController::cellSelectMetho(const InformationListModel& item)
{
    auto* article = new NewsInfoViewController(item.id);
    // The first two characters are dropped, so a type of two or fewer leaves just "详情".
    article->setTitle(item.type_display.mid(2) + "详情"); // "平台公告" gives "公告详情"
    push(article);
}
