/*
 * Requests the guarantee data on load and turns it into at most two unfolding sections, one for
 * the measures and one for the project manager.
 */
#include "detail/classic/SafegradeVC.h"

#include "detail/ProjectRequest.h"
#include "detail/models/GuaranteeModel.h"

void SafegradeVC::viewDidLoad()
{
    FinancialBaseVC::viewDidLoad();
    m_body = addBody<SafegradeView>();
    ProjectRequest{m_project.prj_id, this}.send(Api::Invest::getGuarantor);
}

void SafegradeVC::requestDidFinished(const Answer& answer)
{
    const auto model = fromJson<GuaranteeModel>(answer.backData);
    UnfoldItems sections;
    // A section is added only if its field is filled. When both are empty, an alert takes the
    // place of the list.
    if (!model.guarantee_measure.isEmpty())
        sections.append({"担保措施", toJson(model.guarantee_measure)});
    if (!model.prj_manager_no.isEmpty()) {
        const QString manager = QString("跟单业务人员编号 ----- %1").arg(model.prj_manager_no);
        sections.append({"资金安全", QJsonArray{"全流程专人跟进,专款专用。", manager}});
    }
    if (sections.isEmpty())
        Alert::tell({}, "无担保信息");
    else
        m_body->reloadViewData(sections);
}
