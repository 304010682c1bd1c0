#pragma once

#include "core/BaseVC.h"
#include "records/loan/BianXianFirstView.h"

/// "变现借款", the first step of a liquidation: the user sets the rate and the amount of a loan against a holding.
class BianXianFirstViewController : public BaseVC, private BianXianFirstViewDelegate {
public:
    explicit BianXianFirstViewController(const BianXianFirstModel& model);

    /// Asks the service for a loan's terms. Without an amount and a rate it answers with its own proposal.
    static void requestPreparation(HttpBackDelegate* listener, const QString& orderId, const QString& amount = "0",
                                   const QString& rate = "0");

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    /// The form is filled from it at every appearance.
    BianXianFirstModel model;

private:
    void requestSetRateData();
    void showMaximum(const Answer& answer);

    void bianXianFirstViewConfirmBtnClick() override;
    void bianXianMaxMoneyChangeWithRateValueChange() override { requestSetRateData(); }

    BianXianFirstView* bianXianView = nullptr;
    /// Since the newest rate request went out.
    bool m_isAmountEdited = false;
};
