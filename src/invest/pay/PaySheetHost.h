#pragma once

#include "invest/pay/PayBanViewData.h"
#include "invest/pay/PayBanViewDelegate.h"

class ViewController;

/// All that a screen needs to take a payment: keep one as a member, and show it what is to be paid.
///
///     m_paySheet.show(PayBanViewDepositDataManager{amount, arrival, fee, cost},
///                     [this](const QString& password) { requestTixianData(password); });
///
/// It has the password checked, drops the answer for a sheet that was closed or replaced, and calls `commit` at most
/// once for each showing, with a password that the service has accepted. The sheet ends with its host.
class PaySheetHost : private PayBanViewDelegate {
public:
    /// Gets the six digits as typed.
    using Commit = std::function<void(const QString& password)>;
    /// Makes the screen for an agreement link from the agreement's name. The sheet comes back when that screen has
    /// gone.
    using AgreementPage = std::function<ViewController*(const QString& name)>;

    void show(const PayBanViewInvestDataManager& data, Commit commit);
    void show(const PayBanViewAppointDataManager& data, Commit commit);
    void show(const PayBanViewDepositDataManager& data, Commit commit);
    void show(const PayBanViewRealizationDataManager& data, Commit commit);

    /// For the sheet's first and second link.
    AgreementPage compactPage;
    AgreementPage serviceCompactPage;

private:
    void host(PayBanViewNew* sheet, Commit commit);

    void payBanViewDidClickedCommitPay(PayBanViewNew* sheet, const QString& password) override;
    void payBanViewJudgePayPasswd(PayBanViewNew* sheet, const QString& password) override;
    bool payBanViewdidGoToCompact(PayBanViewNew* sheet, const QString& compactText) override;
    bool payBanViewdidGoToServiceCompact(PayBanViewNew* sheet, const QString& compactText) override;
    bool payBanViewdidGotoRewardView(PayBanViewNew* sheet) override;

    Commit m_commit;
};
