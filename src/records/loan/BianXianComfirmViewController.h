#pragma once

#include "core/BaseVC.h"
#include "invest/pay/PaySheetHost.h"
#include "records/loan/BianXianConfirmView.h"

/// "变现借款确认", the second step of a liquidation: it shows the terms, takes the pay password and publishes the loan.
class BianXianComfirmViewController : public BaseVC, private BianXianConfirmViewDelegate {
public:
    explicit BianXianComfirmViewController(const BianXianConfirmModel& confirmModel);

    void viewDidLoad() override;
    void backClicked() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void bianXianConfirmViewConfirmBtnClick() override;
    void requestBianXianComfirmData(const QString& password);
    bool isCommitting() const;

    BianXianConfirmModel confirmModel;
    PaySheetHost m_paySheet;
};
