/*
 * Shows the month and the amount to be repaid, and reports a tap to the delegate. The right side
 * is chained from the edge inwards: arrow, unit, then amount. The model fills all the labels at
 * once, while the inline methods in the header reach the amount alone.
 */
#include "account/extras/WealthHomeFourPartView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

WealthHomeFourPartView::WealthHomeFourPartView()
    : totalAssetTitleLab(add<Label>("", scaled(13), Colors::orange))
    , totalAsset(add<FigureLabel>(scaled(15), Colors::green, Qt::AlignRight))
    , unitLabel(add<Label>("(元)", scaled(15), Colors::greyAA))
{
    auto* caption = add<Label>("待回款提醒", scaled(11), Colors::greyAA);
    caption->pin().left(15).centerY(-scaled(9));
    totalAssetTitleLab->pin().left(15).width(scaled(88)).below(caption, 3).height(scaled(16));

    auto* arrow = add<ImageView>("zup_finance_rightjiantou@2x.png");
    arrow->pin().size(7, 11.5).right(11).centerY();
    unitLabel->pin().before(arrow, 4).fillY();
    totalAsset->pin().left(scaled(130)).before(unitLabel, 2).fillY();

    onTap = [this] {
        if (delegate)
            delegate->wealthHomeFourPartViewDidClicked();
    };
}

void WealthHomeFourPartView::wealthHomeFourPartViewAssignValueWithModel(const WealthHomeModel& model)
{
    totalAsset->setAmount(model.will_repay_total_amont);
    // Without an amount the unit would stand alone, so it is hidden.
    unitLabel->setVisible(!model.will_repay_total_amont.isEmpty());
    // A month of "5" is shown as "5月".
    totalAssetTitleLab->setText(model.current_month.isEmpty() ? "暂无回款" : QString("%1月").arg(model.current_month));
}
