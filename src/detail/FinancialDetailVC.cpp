#include "detail/FinancialDetailVC.h"

#include "Tools/BaseTools/Tools.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "detail/ProjectRequest.h"
#include "detail/classic/InestRecoedVC.h"
#include "detail/classic/PrjBaseInfoVC.h"
#include "detail/classic/RepaylistVC.h"
#include "detail/classic/SafegradeVC.h"

FinancialDetailVC::FinancialDetailVC(const QString& PrjId)
    : FinancialBaseVC({.prj_id = PrjId})
{
}

void FinancialDetailVC::viewDidLoad()
{
    FinancialBaseVC::viewDidLoad();
    if (!isFromhomeRepay)
        m_project.investBar.create(this);
    m_body = addBody<FinancialDetailView>();
    m_body->delegat = this;
}

void FinancialDetailVC::viewWillAppear(bool animated)
{
    FinancialBaseVC::viewWillAppear(animated);
    ProjectRequest{m_project.prj_id, this}.send(Api::Invest::pdetail);
}

void FinancialDetailVC::requestDidFinished(const Answer& answer)
{
    if (!answer.backData.isObject())
        return;
    m_project.model = fromJson<FinancialDetailModel>(answer.backData);
    m_project.model.isdoubleweb = isdoubleweb;
    m_body->initDatachangeViewithModel(m_project.model);
    m_project.investBar.configure(m_project.model, doublemoney_value);
}

void FinancialDetailVC::changetitle(const QStringList& lines)
{
    m_project.titleArry = lines;
    showTitle();
}

void FinancialDetailVC::ButtionName(const QString& name)
{
    if (name == DetailButton::extension)
        m_body->zhangqiViewshow(std::exchange(m_isBubbleOut, !m_isBubbleOut));
    else if (name == DetailButton::repayment)
        push(new RepaylistVC(m_project));
    else if (name == DetailButton::information)
        push(new PrjBaseInfoVC(m_project));
    else if (name == DetailButton::guarantee)
        push(new SafegradeVC(m_project));
    else if (name == DetailButton::bids)
        push(new InestRecoedVC(m_project));
    else if (name == DetailButton::activity)
        push(new NewproductWebViewController("0元趴详情", activityAddress()));
}

QString FinancialDetailVC::activityAddress() const
{
    return QString("%1prj_id=%2&device=1&deviceId=%3")
        .arg(serviceUrl("/Mobile/ActNovEleventh/detail?"), percentEncoded(m_project.prj_id),
             percentEncoded(Tools::getIdfa()));
}
