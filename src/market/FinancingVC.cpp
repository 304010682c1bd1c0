/*
 * Fills the cells of the inherited list and connects their buttons to the quick investment.
 */
#include "market/FinancingVC.h"

#include "invest/quick/QuickInvestCell.h"

FinancingVC::FinancingVC()
{
    m_quickInvest.needsMaxAmount = true;
}

void FinancingVC::setUpRows(TableView* list)
{
    const auto toggleReminder = [=, this](const ListedProject& row) {
        m_quickInvest.toggleReminder(row, [=, this](const FinancialbillModel& remind) {
            // The cell's handlers hold a copy of the row, so the result is written to the pager's
            // own rows, found by id, before the list is drawn again.
            ListedProject::setRemind(m_pager.rows(), row.id, remind);
            list->reloadData();
        });
    };
    list->rowHeight = QuickInvestCell::rowHeight;
    m_pager.fillCells<QuickInvestCell>([=, this](QuickInvestCell* cell, const ListedProject& row) {
        cell->fill(row);
        cell->onInvest = [=, this] { m_quickInvest.start(row); };
        cell->onRemind = [=] { toggleReminder(row); };
    });
}
