/*
 * Passes the list's page requests on to the service and the answers back to the list.
 */
#include "detail/classic/InestRecoedVC.h"

#include "detail/ProjectRequest.h"

void InestRecoedVC::viewDidLoad()
{
    FinancialBaseVC::viewDidLoad();
    m_body = addBody<InestRecordView>();
    // The list asks for its pages through the delegate, which therefore has to be set before the
    // first load.
    m_body->delegat = this;
    m_body->loadFirstPage();
}

void InestRecoedVC::NowpagereloadData(const Params& page)
{
    ProjectRequest{m_project.prj_id, this}.sendForBids(page, 20);
}

void InestRecoedVC::requestDidFinished(const Answer& answer)
{
    m_body->reloadInvestList(answer);
}

void InestRecoedVC::requestFailed(const Answer& answer)
{
    m_body->pageFailed(answer);
    showMessageOf(answer, "提示");
}
