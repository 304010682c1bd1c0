#include "detail/HostedInvestBar.h"

#include "core/BusinessTypeManager.h"
#include "invest/InvestOperateShareView.h"

void HostedInvestBar::create(ViewController* detail)
{
    m_stack = detail->navigationController();
    if (!m_stack)
        return;
    const bool isNested =
        BusinessTypeManager::sharedBusinessManager().fetchCurrentType() == Flow::fromDetailToOtherDetail;
    m_parking = detail->view();
    m_bar = m_parking->add<InvestOperateShareView>();
    m_bar->tag = isNested ? InvestOperateShareView::nestedDetailTag : InvestOperateShareView::detailTag;
    m_bar->endWith(detail);
    if (detail->isShown())
        dock();
}

qreal HostedInvestBar::height() const
{
    return m_bar ? InvestOperateShareView::barHeight : 0;
}

void HostedInvestBar::configure(const FinancialDetailModel& model, const QString& activityAmount)
{
    if (!m_bar)
        return;
    m_bar->reloadShareView({.operateShareType = model.operateShareType(),
                            .investNorm = model.investNorm(),
                            .detailModel = model,
                            .currentVisibleNavVC = m_stack,
                            .isFromDoubleOne = model.isdoubleweb,
                            .activityNum = activityAmount});
}

void HostedInvestBar::dock()
{
    // A silent login makes the shown screen "appear" again, and the bar must then stay under an open popup.
    if (!m_bar || !m_stack || m_bar->superview() == m_stack->view())
        return;
    m_stack->view()->addSubview(m_bar);
    m_bar->show();
}

void HostedInvestBar::park()
{
    if (m_bar && m_parking)
        m_parking->addSubview(m_bar);
}
