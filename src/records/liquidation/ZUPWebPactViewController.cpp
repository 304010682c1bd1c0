#include "records/liquidation/ZUPWebPactViewController.h"

#include "platform/WebView.h"

void ZUPWebPactViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    webView = view()->add<WebView>();
    webView->pin().fill();
    const Action hideProgress = [this] { ProgressOverlay::hideAllFrom(view()); };
    webView->onFinishLoad = webView->onFailLoad = hideProgress;
    webView->onStartLoad = [this, hideProgress] {
        hideProgress();
        ProgressOverlay::showOn(view());
    };
    requestData();
}

void ZUPWebPactViewController::requestData()
{
    Params params;
    if (sourceType == ByOrder)
        params = {{"id", ordId}};
    else if (const auto& reference = protcolUrlModel)
        params = {{"id", reference->id}, {"fun", reference->fun}, {"name", reference->name}, {"type", reference->type}};
    const QString url = sourceType == ByOrder ? Api::FinancList::protocolView : Api::FinancList::getProtocolView;
    bussineDataService::sharedDataService().startHttpRequest(params, url, true, {}, false, this);
}

void ZUPWebPactViewController::requestDidFinished(const Answer& answer)
{
    if (!answer.backData.isObject())
        return;
    if (const Text content = Text::from(answer.backData["content"]); content.isPresent())
        webView->loadHtml(content);
    setTitle(Text::from(answer.backData["title"]));
}
