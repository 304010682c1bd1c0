#pragma once

#include "rewards/gold/FinancialGoldRecordVC.h"
#include "rewards/models/FinancialGoldModel.h"

/// The investments made with financial gold, above the earnings still to come.
class FinancialGoldInvestRecordVC : public FinancialGoldRecordVC<FinancialGoldInvestRecordListModel> {
public:
    explicit FinancialGoldInvestRecordVC(const QString& waitEarnMoney)
        : waitEarnMoneyStr(waitEarnMoney)
    {
    }

    void viewDidLoad() override;

private:
    QString waitEarnMoneyStr;
};
