/*
 * Connects the question tabs to the network. The view asks for pages through
 * requestDataWithRequestType(), and the answers are decoded here and handed back to it.
 */
#include "settings/more/CommonProblemViewController.h"

#include "settings/more/ContactServiceViewController.h"

void CommonProblemViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("常见问题");
    view()->setBackgroundColor(Colors::grey(250));
    commonProbleView = view()->add<CommonProblemView>(static_cast<CommonProblemViewDelegate*>(this));
    commonProbleView->pin().fill();
    // Comes last, since the request it leads to is answered through commonProbleView, which must
    // be set by then.
    commonProbleView->selectPublicMethods(0);
}

void CommonProblemViewController::requestDataWithRequestType(const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, Api::Public::helpQuestion, true, {}, false, this);
}

void CommonProblemViewController::requestDidFinished(const Answer& answer)
{
    const QJsonValue& data = answer.backData;
    // An answer without a list array counts as a failed load, so the pagers hear of it instead of
    // receiving an empty page.
    if (!data["list"].isArray())
        return commonProbleView->requestDataFailed(answer);
    commonProbleView->reloadCommonProblemView(answer, fromJson<QList<HelpQuestion>>(data["list"]),
                                              Text::from(data["page"]["total_page"]).integer());
}

void CommonProblemViewController::requestFailed(const Answer& answer)
{
    commonProbleView->requestDataFailed(answer);
    showMessageOf(answer, "提示");
}

void CommonProblemViewController::bottomButtonClick()
{
    push(new ContactServiceViewController);
}
