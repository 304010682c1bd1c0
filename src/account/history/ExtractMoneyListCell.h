/*
 * A withdrawal's card: bank logo and account tail beside the amount, time and status it inherits.
 */
#pragma once

#include "account/history/MoneyRecordCell.h"
#include "account/models/MoneyRecordModels.h"

class ExtractMoneyListCell : public MoneyRecordCell {
public:
    ExtractMoneyListCell();

    void extractMoneyListCellAssignValueWithModel(const ExtractMoneyListModel& record);

private:
    ImageView* bankLogoImg;
    Label* tailNumLab;
};
