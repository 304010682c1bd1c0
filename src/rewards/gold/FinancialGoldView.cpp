#include "rewards/gold/FinancialGoldView.h"

#include "Tools/BaseTools/Tools.h"
#include "platform/Views.h"
#include "rewards/gold/GoldColors.h"

QString goldAmount(const QString& amount)
{
    const QString text = Tools::checkNullValueForString(amount);
    return text.isEmpty() ? "0.0" : text;
}

FinancialGoldView::FinancialGoldView()
    : goldTableView(add<TableView>())
{
    goldTableView->pin().fill();
    goldTableView->isScrollEnabled = false;
    goldTableView->setTableHeaderView(makeBand());
    goldTableView->numberOfRows = [this](int) { return goldContentArray.size(); };
    goldTableView->heightForRow = [this](IndexPath path) {
        return isLast(path.row) ? FinancialGoldCellSecond::rowHeight : FinancialGoldCellFirst::rowHeight;
    };
    goldTableView->cellForRow = [this](IndexPath path) { return cellForRow(path.row); };
    goldTableView->didSelectRow = [this](IndexPath path) {
        if (goldDelegate)
            goldDelegate->financialGoldViewCellDidSelectedWithIndexPath(path);
    };
    FinancialGoldViewAssignValue({});
}

View* FinancialGoldView::makeBand()
{
    auto* band = new ImageView("zup_tyj_bg_6p");
    band->setFrame(0, 0, screenWidth(), scaled(127.5)); // in the picture's proportions
    band->setAccessibleName("理财金说明");
    band->onTap = [this] {
        if (goldDelegate)
            goldDelegate->financialGoldViewCheckRules();
    };
    return band;
}

TableCell* FinancialGoldView::cellForRow(int row)
{
    if (!isLast(row)) {
        auto* cell = goldTableView->dequeue<FinancialGoldCellFirst>();
        cell->reload(goldContentArray.value(row));
        return cell;
    }
    auto* cell = goldTableView->dequeue<FinancialGoldCellSecond>();
    cell->reload(goldContentArray.last());
    cell->onExtract = [this] {
        if (goldDelegate)
            goldDelegate->financialGoldViewExtractYield();
    };
    return cell;
}

void FinancialGoldView::FinancialGoldViewAssignValue(const FinancialGoldModel& summary)
{
    goldContentArray = {
        {"licaijin_img0.png", "我的理财金(元):", goldAmount(summary.myTyj)},
        {"licaijin_img1.png", "投资记录(元):",
         StyledText("待收 " + goldAmount(summary.myYield)).style(0, 2, GoldColors::caption, systemFont(13))},
        {"licaijin_img2.png", "可提取收益(元):",
         StyledText(goldAmount(summary.bonus_stay_total), GoldColors::earnings)
             .append("元", GoldColors::caption, systemFont(11))},
    };
    goldTableView->reloadData();
}
