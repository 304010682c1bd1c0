#pragma once

#include "platform/Views.h"
#include "records/models/BianXianModels.h"

class BianXianFirstViewDelegate : public Listener {
public:
    /// Both fields are filled.
    virtual void bianXianFirstViewConfirmBtnClick() { }
    /// The editing of the rate has begun, changed it, or ended.
    virtual void bianXianMaxMoneyChangeWithRateValueChange() { }
};

/// The form for the rate and the amount of a liquidation.
class BianXianFirstView : public ScrollView {
public:
    BianXianFirstView();

    void bianXianFirstViewAssignValueWithModel(const BianXianFirstModel& model);
    /// Shows the most that can be borrowed, and answers the amount as shown.
    QString showMaximum(const Text& amount);
    /// Turns the tip under the rate red, or grey again.
    void showRateRefused(bool isRefused);

    Guarded<BianXianFirstViewDelegate> bianxianDelegate;
    TextField* rateTextField = nullptr;
    TextField* cashTextField = nullptr;

private:
    struct Entry {
        View* band;
        TextField* field;
        Label* tip;
    };

    View* addIntroduction();
    Entry addEntry(View* above, const QString& name, const QString& unit);
    View* addMaximum(View* above);
    bool checkInput() const;

    Label* titleTipLab = nullptr;
    Label* rateTipsLabel = nullptr;
    Label* canCashValueLabel = nullptr;
};
