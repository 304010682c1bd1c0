#pragma once

#include "core/BaseVC.h"

class StatusCountTable;

/// "变现管理": how many holdings can be liquidated, are being liquidated and have been.
class TransferRecordVC : public BaseVC {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void requestBianXianCountData();

    StatusCountTable* m_table = nullptr;
};
