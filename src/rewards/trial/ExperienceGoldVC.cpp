/*
 * Runs the trial-money screen. The account summary is asked for first; its arrival shows the
 * amount and starts the list of money received, while the list of uses loads when its tab is
 * chosen. List answers and failures go to the list they belong to, and all others to the base
 * class.
 */
#include "rewards/trial/ExperienceGoldVC.h"

#include "core/BusinessTypeManager.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"

ExperienceGoldVC::ExperienceGoldVC(bool isFromRegistration)
    : soureView(isFromRegistration)
{
}

void ExperienceGoldVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("体验金");
    contentView = view()->add<ExperienceGoldView>();
    contentView->pin().fill();
    contentView->delegate = this;
    serve(contentView->acquireContentView->pager, Api::MyTyjBonus::getMyBonusList);
    serve(contentView->useContentView->pager, Api::MyTyjBonus::getMyTyjBonusRecord);

    requestAccountInfoData();
}

void ExperienceGoldVC::backClicked()
{
    if (!soureView)
        return pop();
    // The root of the stack sees this flow and closes itself.
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromRechargeToLogin);
    // The flow is set before this pop, so that the root finds it when it comes into view.
    popToRoot();
}

void ExperienceGoldVC::experienceGoldViewdidClickEarn()
{
    extractEarnings("正在提取中");
}

void ExperienceGoldVC::experienceGoldViewdidClickRule()
{
    push(new NewproductWebViewController("体验金", webPageUrl("#/tyjSqa")));
}

void ExperienceGoldVC::requestDidFinished(const Answer& answer)
{
    // Data that is no object counts as a failed page, so the pager hears of the answer either way.
    // The parameter is generic because the two lists derive from different instances of their
    // template.
    const auto showIn = [&](auto* list) {
        if (answer.backData.isObject())
            list->reloadInvestList(answer);
        else
            list->pager.fail(answer);
    };
    if (answer.busineCode == Api::MyTyjBonus::getMyBonusList)
        showIn(contentView->acquireContentView);
    else if (answer.busineCode == Api::MyTyjBonus::getMyTyjBonusRecord)
        showIn(contentView->useContentView);
    else
        TrialEarningsVC::requestDidFinished(answer);
}

// Sorts by the same codes as requestDidFinished, so a failure ends up with the pager that asked.
void ExperienceGoldVC::requestFailed(const Answer& answer)
{
    if (answer.busineCode == Api::MyTyjBonus::getMyBonusList)
        contentView->acquireContentView->pager.fail(answer);
    else if (answer.busineCode == Api::MyTyjBonus::getMyTyjBonusRecord)
        contentView->useContentView->pager.fail(answer);
    else
        TrialEarningsVC::requestFailed(answer);
}

void ExperienceGoldVC::summaryArrived()
{
    contentView->reloadViewGoldLabel(goldModel->bonus_stay_total);
    contentView->acquireContentView->pager.refresh();
}

void ExperienceGoldVC::earningsExtracted(const Answer&)
{
    // Nothing is left after an extraction, so zero is shown without asking for a new summary. The
    // exact text matters: reloadViewGoldLabel disables the button for "0.00".
    contentView->reloadViewGoldLabel("0.00");
}
