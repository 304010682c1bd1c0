/*
 * Loads three tabs in a chain: the base information, then the plan, then the first page of bids.
 * Each answer fills its tab and starts the next request; a refusal by the service starts it as
 * well. Answers are written into m_detailView, so viewDidLoad has to run before the first one
 * arrives.
 */
#include "detail/product/ProductDetailVC.h"

#include "detail/pages/PhotoBrowser.h"

ProductDetailVC::ProductDetailVC(const QString& prj_id, Action headRefReshBlock)
    : m_request{prj_id, this, false}
    , m_headRefReshBlock(std::move(headRefReshBlock))
{
}

void ProductDetailVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    m_detailView = view()->add<ProductDetailInfoView>();
    m_detailView->delegate = this;
    m_detailView->pin().fill();
}

void ProductDetailVC::requestProductMessage()
{
    const std::array chain{Api::Invest::prjBaseInfo, Api::Invest::prj_replay_plan, Api::Invest::invest_history};
    const auto isUnderWay = [this](const char* url) { return bussineDataService::isUnderWay(url, this); };
    // One request under way means that the chain is still running. A single filled tab is enough
    // to keep it from starting again.
    if (!m_hasFilledTab && std::ranges::none_of(chain, isUnderWay))
        m_request.send(Api::Invest::prjBaseInfo);
}

// The order of the tests matters: bids are passed on before the check for an object, which the
// other two answers must meet. What is neither bids nor base information is taken for the plan.
void ProductDetailVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Invest::invest_history) {
        m_detailView->investRecordView->reloadInvestList(answer);
    } else if (!answer.backData.isObject()) {
        // Leaves m_hasFilledTab as it was, so this answer alone does not block a new start.
        return;
    } else if (answer.busineCode == Api::Invest::prjBaseInfo) {
        m_detailView->productBaseView->reloadViewData(lowerPageSections(fromJson<PrjBaseInfoModel>(answer.backData)));
        m_request.sendForPlan();
    } else {
        m_detailView->repayListView->showPlan(fromJson<RepaylistModel>(answer.backData));
        m_detailView->investRecordView->loadFirstPage();
    }
    m_hasFilledTab = true;
}

// The chain goes on without a tab that the service refuses, but not without the service.
void ProductDetailVC::requestFailed(const Answer& answer)
{
    if (answer.busineCode == Api::Invest::invest_history) {
        m_detailView->investRecordView->pageFailed(answer);
        showMessageOf(answer);
    } else if (!answer.wasReceived) {
        return;
    } else if (answer.busineCode == Api::Invest::prjBaseInfo) {
        m_request.sendForPlan();
    } else {
        m_detailView->investRecordView->loadFirstPage();
    }
}

void ProductDetailVC::imagbtnselect(int index, const QList<CaiLiaoModel>& documents)
{
    QList<PhotoBrowser::Photo> photos;
    for (const CaiLiaoModel& document : documents)
        photos.append({document.bigUrl(), document.name});
    push(new PhotoBrowser(photos, index));
}
