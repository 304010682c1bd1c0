#include "rewards/gold/FinancialGoldCells.h"

#include "platform/Views.h"
#include "rewards/gold/GoldColors.h"

FinancialGoldCell::FinancialGoldCell(qreal valueInset)
    : leftImg(add<ImageView>())
    , leftTitleLab(add<Label>("", 13, GoldColors::caption))
    , rightTitleLab(add<Label>("", 15, GoldColors::text, Qt::AlignRight))
{
    highlightsWhenPressed = false;
    leftImg->setFrame(12, 15, 18, 18);
    leftTitleLab->pin().after(leftImg, 5).matchY(leftImg);
    rightTitleLab->pin().after(leftTitleLab, 5).right(valueInset).matchY(leftImg);
    rightTitleLab->setShrinksToFit(true);
}

void FinancialGoldCell::reload(const FinancialGoldRow& row)
{
    leftImg->setImage(row.image);
    leftTitleLab->setText(row.leftTitle);
    rightTitleLab->setText(row.rightTitle);
}

FinancialGoldCellFirst::FinancialGoldCellFirst()
    : FinancialGoldCell(28)
{
    add<ImageView>("rightbiao@2x.png")->pin().right(12).top(19).size(6, 10);
    addLine(GoldColors::line)->pin().top(rowHeight - 0.5);
}

FinancialGoldCellSecond::FinancialGoldCellSecond()
    : FinancialGoldCell(12)
{
    auto* bottomBtn = add<Button>("提取收益");
    bottomBtn->pin().fillX(12).top(57).height(40);
    bottomBtn->setCornerRadius(5);
    bottomBtn->setBackgroundColor({255, 158, 0});
    bottomBtn->onTap = [this] { notify(onExtract); };
}
