#include "invest/InvestSequence.h"

#include "core/web/ZUPWebViewController.h"
#include "invest/reward/ChooseRewardManager.h"
#include "invest/success/InvestSuccessVC.h"

void InvestSequence::start(const Order& order)
{
    m_service.investOperateRequestJudgeBalance(order.amount, InvestOperateNetworkController::investing, [=, this] {
        m_service.investOperateRequestInvest(
            order.project, order.amount,
            [=, this](const InvestProspectModel& prospect) { showPaySheet(order, prospect); });
    });
}

void InvestSequence::showPaySheet(const Order& order, const InvestProspectModel& prospect)
{
    ChooseRewardManager::shareChooseManager().initReward(prospect.reward_info);
    m_paySheet.compactPage = [order, id = prospect.protocol_id.integer()](const QString& name) {
        const QString title = order.agreementTitle.isEmpty() ? name : order.agreementTitle;
        return new ZUPWebViewController(title.isEmpty() ? "借款协议" : title, id, order.project.prj_id);
    };
    m_paySheet.serviceCompactPage = [order](const QString& name) {
        return new ZUPWebViewController(name, Agreement::service, order.project.prj_id);
    };
    m_paySheet.show(PayBanViewInvestDataManager{prospect, order.amount, order.project.year_rate},
                    [this, order](const QString& password) { commit(order, password); });
}

void InvestSequence::commit(const Order& order, const QString& password)
{
    const RewardChoice reward = ChooseRewardManager::shareChooseManager().fetchReward().choice();
    Params params{{"prj_id", order.project.prj_id},
                  {"money", order.amount},
                  {"paypwd", password},
                  {"is_pre_buy", isPreBuy(order.project) ? "1" : "0"},
                  {"reward_type", reward.reward_type},
                  {"reward_id", reward.reward_id}};
    params.insert(order.extraParams);
    m_service.investOperateRequestPayCommit(params, [stack = order.stack](const InvestPayModel& result) {
        if (stack)
            stack->pushViewController(new InvestSuccessVC(result));
    });
}
