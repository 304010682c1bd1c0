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
    /// Cancels the reminder of the row's opening, or asks for a lead time and sets one. `changed` gets the new state.
    void toggleReminder(const FinancialManageModle& row, std::function<void(const FinancialbillModel&)> changed);

    /// Whether an answer that names no largest amount opens no popup.
    bool needsMaxAmount = false;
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
    /// By project, for rows that come without the id of their reminder.
    QHash<QString, Text> m_remindIds;
};
