#pragma once

#include "account/models/WealthHomeModel.h"
#include "account/tab/FigureLabel.h"

class WealthHomeFourPartViewDelegate : public Listener {
public:
    virtual void wealthHomeFourPartViewDidClicked() = 0;
};

/// The strip that says what is to be repaid this month. Its owner gives it a size.
class WealthHomeFourPartView : public View {
public:
    WealthHomeFourPartView();

    void wealthHomeFourPartViewAssignValueWithModel(const WealthHomeModel& model);
    void wealthHomeFourPartViewAssignValueWithInitialValue(const QString& text) { totalAsset->setText(text); }
    void wealthHomeFourPartViewAssignAnimationLabelWithRealValue(Decimal value) { totalAsset->setRealValue(value); }
    void wealthHomeFourPartViewNumberLabelAnimationShow() { totalAsset->showAnimation(); }

    Guarded<WealthHomeFourPartViewDelegate> delegate;

private:
    Label* totalAssetTitleLab;
    FigureLabel* totalAsset;
    Label* unitLabel;
};
