/*
 * Ties the withdrawal cell to the generic paged list and declares the screen that owns the pager.
 * The alias fixes the row model, the cell and the method that fills it at compile time.
 */
#pragma once

#include "account/history/ExtractMoneyListCell.h"
#include "account/history/MoneyRecordListView.h"
#include "core/BaseVC.h"

using ExtractMoneyListView = MoneyRecordListView<ExtractMoneyListModel, ExtractMoneyListCell,
                                                 &ExtractMoneyListCell::extractMoneyListCellAssignValueWithModel>;

/// The user's withdrawals, page by page.
class ExtractMoneyListVC : public BaseVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void request(const QString& path, const Params& params);

    Pager<ExtractMoneyListModel> m_pager;
};
