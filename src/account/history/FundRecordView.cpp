/*
 * Draws a fixed menu from a table of entries and passes a tap on to the delegate. The row number
 * is the only link between that table, the `Row` enum and the code that handles the tap, so all
 * three have to change together. The withdrawal row also shows an amount, taken from the model
 * last assigned.
 */
#include "account/history/FundRecordView.h"

#include "account/history/FundRecordTableViewCell.h"

namespace {

struct Entry {
    const char* image;
    const char* title;
};

// In the order of the rows.
constexpr Entry entries[] = {{"touzhi.png", "充值"},
                             {"rechargeRecords", "充值记录"},
                             {"ti.png", "提现"},
                             {"withdrawalRecords", "提现记录"},
                             {"zijinjilu.png", "收支记录"},
                             {"myredpacket", "我的奖励"}};

// An amount of "100.00" reads "可提现额度100.00元" with the number in orange; an absent one gives an
// empty text.
StyledText withdrawable(const Text& amount)
{
    if (!amount.isPresent())
        return {};
    return StyledText("可提现额度").append(amount, {255, 128, 0}).append("元");
}

} // namespace

FundRecordView::FundRecordView()
{
    isScrollEnabled = false;
    rowHeight = 55;
    numberOfRows = [](int) { return std::ssize(entries); };
    cellForRow = [this](IndexPath path) {
        auto* cell = dequeue<FundRecordTableViewCell>();
        cell->leftImg->setImage(entries[path.row].image);
        cell->leftLab->setText(entries[path.row].title);
        // The other rows are given an empty text because a cell taken from the queue may still
        // carry the amount.
        cell->rightLab->setText(path.row == Withdrawal ? withdrawable(fundModel.user_fund_account) : StyledText());
        return cell;
    };
    didSelectRow = [this](IndexPath path) {
        if (fundDelegate)
            fundDelegate->fundRecordViewCellDidSelectWithIndexPath(path);
    };
    // Shows the menu at once, before any amount has been assigned.
    reloadData();
}

void FundRecordView::fundRecordViewAssignValue(const FundRecordModel& model)
{
    fundModel = model;
    reloadData();
}
