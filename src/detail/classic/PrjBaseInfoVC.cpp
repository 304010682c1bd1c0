/*
 * Requests the project's information on load and shows it in sections; taps in the body push
 * either another project's detail or the photo browser.
 */
#include "detail/classic/PrjBaseInfoVC.h"

#include "core/BusinessTypeManager.h"
#include "detail/FinancialDetailVC.h"
#include "detail/ProjectRequest.h"
#include "detail/pages/PhotoBrowser.h"

void PrjBaseInfoVC::viewDidLoad()
{
    FinancialBaseVC::viewDidLoad();
    m_body = addBody<PrjBaseInfoView>();
    m_body->delegate = this;
    ProjectRequest{m_project.prj_id, this}.send(Api::Invest::prjBaseInfo);
}

void PrjBaseInfoVC::requestDidFinished(const Answer& answer)
{
    m_body->reloadViewData(classicSections(fromJson<PrjBaseInfoModel>(answer.backData)));
}

void PrjBaseInfoVC::requsetFatherPrjdata(const QString& prjId)
{
    // The flow is set before the push, so that it is already in place when the new detail is
    // created.
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromDetailToOtherDetail);
    push(new FinancialDetailVC(prjId));
}

void PrjBaseInfoVC::imagbtnselect(int index, const QList<CaiLiaoModel>& documents)
{
    QList<PhotoBrowser::Photo> photos;
    // The photos keep the order of the documents, so `index` fits both lists.
    for (const CaiLiaoModel& document : documents)
        photos.append({document.bigUrl(), "合同原件"});
    push(new PhotoBrowser(photos, index));
}
