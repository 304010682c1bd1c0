#pragma once

#include "rewards/gold/FinancialGoldRecordVC.h"
#include "rewards/models/FinancialGoldModel.h"

/// The financial gold received, above the amount that the user owns.
class FinancialGoldEarnRecordVC : public FinancialGoldRecordVC<FinancialGoldEarnRecordListModel> {
public:
    explicit FinancialGoldEarnRecordVC(const QString& ownMoney)
        : ownMoneyStr(ownMoney)
    {
    }

    void viewDidLoad() override;

private:
    QString ownMoneyStr;
};
