/*
 * Shows the offer as a list, keeps the latest tap in `m_choice`, and passes it to the shared
 * manager when the user confirms.
 */
#include "invest/reward/ChooseRewardVC.h"

#include "core/Keys.h"
#include "invest/InvestOperateShareView.h"
#include "invest/pay/PayBanViewNew.h"
#include "invest/reward/ChooseRewardManager.h"
#include "platform/Notifications.h"

ChooseRewardVC::ChooseRewardVC(const InvestRewardInfoModel& listData)
    : m_offer(listData)
{
}

void ChooseRewardVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("选择奖励");
    navigationBar()->setRightButton("确定", [this] { onrightBarItemDown(); });
    auto* list = view()->add<ChooseRewardView>(m_offer);
    list->deleagte = this;
    list->pin().fill();
}

void ChooseRewardVC::viewWillAppear(bool)
{
    setCovering(true);
}

void ChooseRewardVC::viewWillDisappear(bool)
{
    setCovering(false);
}

void ChooseRewardVC::setCovering(bool covers)
{
    PayBanViewNew::hiddenCurrentView(covers);
    InvestOperateShareView::hiddenOperateShareView(covers, this);
}

void ChooseRewardVC::onrightBarItemDown()
{
    // Comes before the notice, so that its observers find the new choice in the manager. Without a
    // tap the flag is false and the empty choice is ignored; a reward tapped off again does count
    // as a change, to no reward.
    ChooseRewardManager::shareChooseManager().injectReward(m_choice.value_or(RewardChoice()), m_choice.has_value());
    Notifications::post(Notices::rewardChosen);
    pop();
}
