#pragma once

#include "invest/quick/QuickInvest.h"
#include "market/ProductViewController.h"

/// The older project list, whose cards invest and set reminders directly. NewFinancingVC shows it.
class FinancingVC : public ProductViewController {
public:
    FinancingVC();

private:
    void setUpRows(TableView* list) override;

    QuickInvest m_quickInvest{this};
};
