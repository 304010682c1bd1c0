#include "invest/quick/QuickInvest.h"

#include "Tools/BaseTools/Tools.h"

void QuickInvest::start(const FinancialManageModle& row)
{
    if (investMeshCC.isBusy())
        return;
    investMeshCC.investOperateRequestMaxInvestMoney(
        row.id, [this, row](const QString& amount) { MakeConvenInvestViewdata(row, amount); }, {},
        {"数据请求中...", "提示"});
}

void QuickInvest::MakeConvenInvestViewdata(const FinancialManageModle& row, const QString& maxAmount)
{
    m_order = {.stack = m_screen->navigationController(),
               .agreementTitle = row.prj_type_name == "Rindo" ? "借款合同" : "借款协议",
               .extraParams = {{"deviceid", Tools::getIdfa()}}};
    m_order.project.prj_id = row.id;
    m_order.project.bid_status = row.bid_status;
    m_order.project.is_pre_sale = row.is_pre_sale;
    m_order.project.year_rate = row.year_rate;

    const QString upperLimit = row.max_bid_amount.integer() ? '-' + row.max_bid_amount_raw : QString('+');
    ConvenientInvestManager data{.productName = row.prj_type_name,
                                 .productTimeLimit = row.term(),
                                 .yearRate = row.year_rate + '%',
                                 .limitInvest = row.min_bid_amount_raw + upperLimit,
                                 .rateOfWW = row.wanyuanProfit,
                                 .schedule = row.schedule.integer(),
                                 .investLimit = maxAmount,
                                 .is_pre_buy = isPreBuy(row)};
    data.rateOfWW.chop(1); // its unit, which the caption gives
    notify(adjustPopup, data);

    auto* popup = new ConvenientInvestView;
    popup->delegate = this;
    popup->endWith(lifetime());
    popup->reloadViewData(data);
    popup->show();
}

void QuickInvest::convenientInvestViewInvestClicked(ConvenientInvestView*, const QString& amount)
{
    m_order.amount = amount;
    m_sequence.start(m_order);
}
