/*
 * Names the recharge form of the generic paged list and declares its screen. The alias fixes row,
 * cell and fill method at compile time, and the controller owns the pager that the list is built
 * on.
 */
#pragma once

#include "account/history/MoneyRecordListView.h"
#include "account/history/RechargeListTableViewCell.h"
#include "core/BaseVC.h"

using RechargeListView = MoneyRecordListView<RechargeListModel, RechargeListTableViewCell,
                                             &RechargeListTableViewCell::RechargeListTableViewCellAssignWithModel>;

/// The user's recharges, page by page.
class RechargeListViewController : public BaseVC {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void requestrechargdeatil(const Text& id);

    Pager<RechargeListModel> m_pager;
};
