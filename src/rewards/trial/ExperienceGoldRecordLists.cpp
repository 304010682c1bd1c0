/*
 * Fills the two record lists of the trial-money screen and passes the pages of their answers to
 * the pagers. Received records have one fixed row height, while investments are measured row by
 * row.
 */
#include "rewards/trial/ExperienceGoldRecordLists.h"

#include "Tools/Colors.h"
#include "rewards/trial/ExperienceGetRecordTableViewCell.h"
#include "rewards/trial/InvestmentTableViewCell.h"

ExperienceGoldAcquireRecordListView::ExperienceGoldAcquireRecordListView()
{
    contentTable->rowHeight = ExperienceGetRecordTableViewCell::rowHeight;
    pager.fillCells<ExperienceGetRecordTableViewCell>(&ExperienceGetRecordTableViewCell::reloadViewData);
}

void ExperienceGoldAcquireRecordListView::reloadInvestList(const Answer& answer)
{
    const auto page = fromJson<FinancialGoldEarnRecordListModel>(answer.backData);
    pager.accept(answer, page.list.value_or(QList<FinancialGoldEarnRecordModel>()));
}

ExperienceGoldUseRecordListView::ExperienceGoldUseRecordListView()
{
    // Height and content take the total from this one function, so the room kept in row 0 fits
    // what is shown there. Later rows get an empty Text.
    const auto totalAt = [this](IndexPath path) { return path.row == 0 ? sumYie : Text(); };
    contentTable->setBackgroundColor(Colors::grey(243));
    contentTable->heightForRow = [=, this](IndexPath path) {
        return InvestmentTableViewCell::heightFor(pager.row(path.row), totalAt(path));
    };
    contentTable->cellForRow = [=, this](IndexPath path) {
        auto* cell = contentTable->dequeue<InvestmentTableViewCell>();
        cell->reloadViewData(pager.row(path.row), totalAt(path));
        return cell;
    };
}

void ExperienceGoldUseRecordListView::reloadInvestList(const Answer& answer)
{
    // An answer the pager doesn't want must not replace the total either, so this check comes
    // first.
    if (!pager.wants(answer))
        return;
    const auto page = fromJson<FinancialGoldInvestRecordListModel>(answer.backData);
    // Set before accept, because the rows it brings read the total when they are measured and
    // filled.
    sumYie = page.sum_yield;
    pager.accept(answer, page.list.value_or(QList<FinancialGoldInvestRecordModel>()));
}
