/*
 * Carries a tap on a list row through to an order. `start` asks for the largest amount, the answer
 * fills `m_order` and opens the popup, and the amount that the popup returns completes the order
 * and starts `m_sequence` on it. Reminders go through the same `investMeshCC`, so both entry
 * points ignore a tap while it is busy.
 */
#include "invest/quick/QuickInvest.h"

#include "Tools/BaseTools/Tools.h"
#include "invest/quick/RemindClockInfo.h"

namespace {

const InvestOperateNetworkController::Wording listWording{"数据请求中...", "提示"};

} // namespace

void QuickInvest::start(const FinancialManageModle& row)
{
    if (investMeshCC.isBusy())
        return;
    investMeshCC.investOperateRequestMaxInvestMoney(
        row.id, [this, row](const QString& amount) { MakeConvenInvestViewdata(row, amount); }, {}, listWording);
}

void QuickInvest::toggleReminder(const FinancialManageModle& row,
                                 std::function<void(const FinancialbillModel&)> changed)
{
    if (investMeshCC.isBusy())
        return;
    FinancialDetailModel project;
    project.prj_id = row.id;
    project.remind.is_available = row.remind.is_available == "1";
    // An id of 0 means that the row names no reminder. The id remembered from an earlier toggle
    // then takes its place, or 0 again if there is none.
    project.remind.remind_id = row.remind.remind_id == "0" ? m_remindIds.value(row.id, "0") : row.remind.remind_id;

    // Copies `row` and `changed`, because the references may be gone by the time the answer
    // arrives.
    const auto record = [=, this](const FinancialRemindModel& remind) {
        m_remindIds[row.id] = remind.remind_id;
        remind.is_available ? RemindClockInfo::add({row.id, row.prj_type_name}) : RemindClockInfo::remove(row.id);
        changed({remind.is_available ? "1" : "0", remind.remind_id});
    };
    investMeshCC.investOperateRequestBidOpenRemind(project, record, listWording);
}

void QuickInvest::MakeConvenInvestViewdata(const FinancialManageModle& row, const QString& maxAmount)
{
    if (needsMaxAmount && maxAmount.isEmpty())
        return;
    m_order = {.stack = m_screen->navigationController(),
               .agreementTitle = row.prj_type_name == "Rindo" ? "借款合同" : "借款协议",
               .extraParams = {{"deviceid", Tools::getIdfa()}}};
    m_order.project.prj_id = row.id;
    m_order.project.bid_status = row.bid_status;
    m_order.project.is_pre_sale = row.is_pre_sale;
    m_order.project.year_rate = row.year_rate;

    ConvenientInvestManager data{.productName = row.prj_type_name,
                                 .productTimeLimit = row.term(),
                                 .yearRate = row.year_rate + '%',
                                 .limitInvest = row.limits(),
                                 .rateOfWW = row.wanyuanProfit,
                                 .schedule = row.schedule.integer(),
                                 .investLimit = maxAmount,
                                 .is_pre_buy = isPreBuy(row)};
    data.rateOfWW.chop(1); // its unit, which the caption gives
    // Has to stay between filling `data` and `reloadViewData`, so that the screen's own wording
    // replaces the defaults before they are shown.
    notify(adjustPopup, data);

    auto* popup = new ConvenientInvestView;
    popup->delegate = this;
    popup->endWith(lifetime());
    popup->reloadViewData(data);
    popup->show();
}

void QuickInvest::convenientInvestViewInvestClicked(ConvenientInvestView*, const QString& amount)
{
    // The rest of the order was prepared when the popup opened; the amount is the last piece.
    m_order.amount = amount;
    m_sequence.start(m_order);
}
