#pragma once

#include "account/history/FundRecordView.h"
#include "core/BaseVC.h"

/// A short menu of the ways in which money moves, with the amount that can be withdrawn.
class FundRecordViewController : public BaseVC, private FundRecordViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;

private:
    void fundRecordViewCellDidSelectWithIndexPath(IndexPath path) override;

    FundRecordView* fundView = nullptr;
};
