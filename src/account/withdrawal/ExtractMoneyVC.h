#pragma once

#include "account/withdrawal/ExtracMoneyFailView.h"
#include "account/withdrawal/ExtracMoneySuccessView.h"
#include "account/withdrawal/ExtractMoneyView.h"
#include "core/BaseVC.h"
#include "invest/InvestOperateNetworkController.h"
#include "invest/pay/PaySheetHost.h"

/// The withdrawal screen: the form, the appointment check, the fee, the pay sheet, the application and its outcome.
class ExtractMoneyVC : public BaseVC,
                       private ExtractMoneyViewDelegate,
                       private ExtracMoneySuccessViewDelegate,
                       private ExtracMoneyFailDelegate {
public:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void startForm();
    /// Puts a view in the place of the one that is shown.
    void showContent(View* content);

    void requestData();
    void requestjisuandata();
    void showPaySheet(const ExtractMoneyActualMoneyModel& fee);
    void requestTixianData(Params application, const QString& password);
    void resetView(const BranchChoice& branch);

    void extractMoneyViewChooseSubBank() override;
    void extractMoneyViewChooseBankCardNameWithIndex(int) override { m_branch = {}; }
    void extractMoneySafeNoticeBtnClick() override;
    void extractMoneyContactBtnClick() override;
    void extractMoneyRecordsBtnClick() override;
    void extractMoneySumbitExtractData() override;
    void exteacMoneySuccessDidExit() override { pop(); }
    void begainMeony(View*) override { startForm(); }
    void BackUserMeth() override { popToRoot(); }

    View* m_content = nullptr;
    /// Null while an outcome is shown.
    ExtractMoneyView* extractView = nullptr;
    BranchChoice m_branch;
    /// The form as it was when it passed its checks: what the fee is asked for, the sheet shows and the application
    /// sends, even if the form is changed meanwhile.
    Params m_application;
    InvestOperateNetworkController investMeshCC;
    PaySheetHost m_paySheet;
};
