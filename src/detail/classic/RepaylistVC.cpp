/*
 * Requests the repayment plan on load; an answer whose data is not a JSON object leaves the page
 * as it was.
 */
#include "detail/classic/RepaylistVC.h"

#include "detail/ProjectRequest.h"

void RepaylistVC::viewDidLoad()
{
    FinancialBaseVC::viewDidLoad();
    m_body = addBody<RepaylistView>();
    ProjectRequest{m_project.prj_id, this}.sendForPlan();
}

void RepaylistVC::requestDidFinished(const Answer& answer)
{
    if (answer.backData.isObject())
        m_body->showPlan(fromJson<RepaylistModel>(answer.backData));
}
