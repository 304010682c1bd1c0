/*
 * Shows the screens for joining a company plan and for listing its deals. Changes to the sandbox's
 * projects come before `openPlanList()`, so that the list is filled from them.
 */
#include "gallery/Gallery.h"

#include "companyplan/CompanyDealListVC.h"
#include "companyplan/JoinCompanyDealVC.h"

namespace {

void openPlanList()
{
    signIn(sandbox::companyMemberMobile);
    open(new CompanyDealListVC);
}

} // namespace

TEST_F(Gallery, JoinCompanyDealVC)
{
    signIn();
    open(new JoinCompanyDealVC);
}

TEST_F(Gallery, JoinCompanyDealVC_refused)
{
    signIn();
    open(new JoinCompanyDealVC);
    type("请输入企业代码", "JH2015");
    tap("立即加入");
}

TEST_F(Gallery, CompanyDealListVC)
{
    openPlanList();
}

TEST_F(Gallery, CompanyDealListVC_empty)
{
    world().projects.clear();
    openPlanList();
}

TEST_F(Gallery, CompanyDealListVC_reminder)
{
    openPlanList();
    tap("开标提醒");
}

TEST_F(Gallery, CompanyDealCompactCard)
{
    world().findProject(sandbox::companyProjectId)->rewardRate = 100;
    openPlanList();
    const auto* list = onScreen<CompanyDealListView>();
    View* page = stage("Kelvo付");
    // The loop ends at the first row without a card. The list is still asked after the page is
    // staged, so it must stay alive. Cards lie at 0, 80, 160 and so on.
    for (int row = 0; View* card = list->customBoardTopView(row); ++row) {
        page->addSubview(card);
        card->pin().fillX().top(row * 80).height(80);
    }
}
