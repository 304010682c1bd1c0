/*
 * Connects the message list with the push message service. The list asks for a page through the
 * delegate method, the request goes out, and the answer is decoded here and handed back to the
 * list together with the original Answer. Tapping a row opens that message.
 */
#include "news/messages/NewsListController.h"

#include "core/LoginGate.h"
#include "news/messages/NewsDetailInfoController.h"

void NewsListController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("消息中心");
    newsListView = view()->add<NewsListView>(this);
    newsListView->pin().fill();

    Button* filter =
        navigationBar()->setRightButton("筛选", [this] { newsListView->navMenuViewShow(!newsListView->isMenuOpen()); });
    filter->setFont(boldFont(16));
    filter->setTitleColor(Colors::black(0.54));

    // Selects the first filter, which covers all types, and thereby sends the first request. The
    // list view must exist by now.
    newsListView->menuChooseRow(0);
}

void NewsListController::newsListViewRefreshDataWithRefrshType(const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, Api::Push::getPushMessage, true, "数据加载中",
                                                             false, this);
}

void NewsListController::requestDidFinished(const Answer& answer)
{
    // An answer whose data is no object is handled as a failure, so the list still hears that its
    // request has ended.
    if (!answer.backData.isObject())
        return requestFailed(answer);
    if (answer.backData["page"].isObject())
        pageModel = fromJson<NewsPageModel>(answer.backData["page"]);
    newsListView->newsListViewReloadDataWithDataArr(answer, fromJson<QList<NewsModle>>(answer.backData["data"]),
                                                    pageModel);
}

void NewsListController::requestFailed(const Answer& answer)
{
    newsListView->newsListViewReloadWithNoDataState(answer);
}

void NewsListController::newsListViewCellDidSelectWithIndexPath(IndexPath path)
{
    // Without a sign-in the tap leads to the login screen, and a row beyond the present data is
    // ignored.
    if (!isSignedIn())
        showLoginVC();
    else if (path.row < newsListView->dataArray().size())
        push(new NewsDetailInfoController(newsListView->dataArray()[path.row]));
}
