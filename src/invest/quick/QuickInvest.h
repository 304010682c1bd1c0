#pragma once

#include "invest/InvestSequence.h"
#include "invest/quick/ConvenientInvestView.h"
#include "market/models/FinancialManageModle.h"

class ViewController;

/// Investing straight from a list: the largest amount, the quick-invest popup, the pay sheet, the success screen.
/// A list screen keeps one as a member, `QuickInvest m_quickInvest{this}`, and calls `start` for a row's button.
class QuickInvest : private ConvenientInvestViewDelegate {
public:
    explicit QuickInvest(ViewController* screen)
        : m_screen(screen)
    {
    }

    void start(const FinancialManageModle& row);

    /// For a screen that words the popup its own way.
    std::function<void(ConvenientInvestManager& data)> adjustPopup;
    InvestOperateNetworkController investMeshCC;

private:
    void MakeConvenInvestViewdata(const FinancialManageModle& row, const QString& maxAmount);
    void convenientInvestViewInvestClicked(ConvenientInvestView* popup, const QString& amount) override;

    ViewController* m_screen;
    InvestSequence m_sequence{investMeshCC};
    /// Of the popup that is up.
    InvestSequence::Order m_order;
};
