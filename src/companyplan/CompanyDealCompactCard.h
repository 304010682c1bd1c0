#pragma once

#include "market/models/FinancialManageModle.h"
#include "platform/View.h"

/// A small card of one of the plan's projects, as wide as the screen: its heading, its progress and three figures.
class CompanyDealCompactCard : public View {
public:
    explicit CompanyDealCompactCard(const FinancialModel& project);
};
