#pragma once

#include "account/models/MoneyRecordModels.h"
#include "core/BaseVC.h"

/// One withdrawal, which can be cancelled while it is pending.
class ExtractMoneyDetailVC : public BaseVC {
public:
    /// Posted when the screen leaves after a cancellation, granted or not.
    static constexpr auto cancelNotification = "cancel_extract_money";

    explicit ExtractMoneyDetailVC(const ExtractMoneyDetailModel& model)
        : detailModel(model)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void cancelExtractMoney();
    void tellResult(const Answer& answer);
    void leave();

    const ExtractMoneyDetailModel detailModel;
};
