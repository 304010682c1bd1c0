#pragma once

#include "core/BaseVC.h"
#include "records/investments/InvestRecordView.h"

/// "我的投资": how many projects the user holds in each status.
class InvestRecordVC : public BaseVC, private InvestRecordViewDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void requestInvestListCountInfoData(const QString& familyCode);

    void investRecordViewRefreshDataWithType(const QString& type) override { requestInvestListCountInfoData(type); }
    void investRecordViewCellDidSelectWithIndexPath(const StatusCountTable::Row& row) override;

    InvestRecordView* investView = nullptr;
};
