#include "rewards/gold/FinancialGoldVC.h"

#include "Tools/BaseTools/Tools.h"
#include "core/BusinessTypeManager.h"
#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "rewards/gold/FinancialGoldEarnRecordVC.h"
#include "rewards/gold/FinancialGoldInvestRecordVC.h"
#include "rewards/gold/GoldColors.h"
#include "ui/YCCustomAlertView.h"

void FinancialGoldVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(GoldColors::background);
    setTitle("专享理财金");
    navigationBar()->setRightButton(
        "规则", [this] { checkRules(); }, 14);
    goldView = view()->add<FinancialGoldView>();
    goldView->pin().fill();
    goldView->goldDelegate = this;

    requestAccountInfoData();
}

void FinancialGoldVC::summaryArrived()
{
    goldView->FinancialGoldViewAssignValue(*goldModel);
}

void FinancialGoldVC::financialGoldViewExtractYield()
{
    if (!goldModel)
        return;
    if (goldModel->bonus_stay_total.decimal() > 0)
        extractEarnings("数据加载中");
    else
        YCCustomAlertView::showNotice("暂无可提取的收益");
}

void FinancialGoldVC::earningsExtracted(const Answer& answer)
{
    m_extractedProjectId = Text::from(answer.backData["id"]);
    goldView->FinancialGoldViewAssignValue({.myTyj = goldModel->myTyj, .myYield = goldModel->myYield});
}

void FinancialGoldVC::financialGoldViewCellDidSelectedWithIndexPath(IndexPath path)
{
    const FinancialGoldModel summary = goldModel.value_or(FinancialGoldModel());
    if (path.row == 0)
        push(new FinancialGoldEarnRecordVC(summary.myTyj));
    else if (path.row == 1)
        push(new FinancialGoldInvestRecordVC(summary.myYield));
}

void FinancialGoldVC::checkRules()
{
    const QString address = webPageUrl("#/tyjSqa") + "?device=1&deviceId=" + percentEncoded(Tools::getIdfa());
    push(new NewproductWebViewController("Corvenna", address));
}

void FinancialGoldVC::goToDetails()
{
    if (m_extractedProjectId.isEmpty())
        return;
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(m_extractedProjectId));
}
