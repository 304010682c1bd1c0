#pragma once

#include "companyplan/CompanyDealListView.h"
#include "core/BaseVC.h"
#include "invest/quick/QuickInvest.h"
#include "invest/success/InvestSuccessVC.h"

/// The projects that the company salary plan reserves for its members, with reminders and direct investing.
class CompanyDealListVC : public BaseVC, public InvestReturnPoint, private CompanyDealListViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    /// The screen asks for the totals unless it is given them before it loads.
    std::optional<CompanyDealBaseModel> companyModel;

private:
    void requestFinancialProductListData(const Params& params);
    void requestMissingTotals();
    void showTotals();

    void companyDealListViewRefreshData(const Params& params) override { requestFinancialProductListData(params); }
    void companyDealListViewCellDidSelect(const ListedProject& project) override;
    void tenderRemindBtnClicked(const ListedProject& project) override;
    void investImmediatelyBtnClicked(const ListedProject& project) override { m_quickInvest.start(project); }
    void companyDealListViewInviteFriends() override;

    CompanyDealListView* companyListView = nullptr;
    QuickInvest m_quickInvest{this};
};
