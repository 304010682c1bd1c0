/*
 * Lays out four captioned figures in a two by two grid with a thin line between the rows. The
 * constructor creates them through addFigure, which also records each caption so that onTapOf can
 * reach it.
 */
#include "account/tab/WealthHomeSecondPartView.h"

#include "Tools/Colors.h"

WealthHomeSecondPartView::WealthHomeSecondPartView()
    : canUseAsset(addFigure(0, 0, "当前投资中(元)"))
    , monthProfit(addFigure(0, 1, "预期待收益(元)"))
    , freezenAsset(addFigure(1, 0, "账户净资产(元)"))
    , totalProfit(addFigure(1, 1, "预期总收益(元)"))
{
    addLine(QColor(251, 142, 0, 102))->pin().fillX(52).resetY().centerY().height(0.5);
}

FigureLabel* WealthHomeSecondPartView::addFigure(int row, int column, const QString& caption)
{
    auto* figure = add<FigureLabel>(18, row == 0 ? QColor(242, 172, 16) : QColor(0xF6B06F));
    if (row == 0)
        figure->shadeUpTo({246, 215, 143});
    // Each figure ends and its caption starts at a quarter or three quarters of the height. At 137
    // high, the first row meets at 34.25.
    const Anchor middle = heightAnchor() * (row == 0 ? 0.25 : 0.75);
    figure->pin().left(widthAnchor() * column / 2).width(widthAnchor() / 2).top(middle - 22).height(22);
    auto* label = add<Label>(caption, 14, Colors::grey(168), Qt::AlignHCenter);
    label->pin().matchX(figure).below(figure).height(18);
    m_captions.insert(figure, label);
    return figure;
}

// Takes only figures made by addFigure, as others have no caption recorded.
void WealthHomeSecondPartView::onTapOf(FigureLabel* figure, const Action& action)
{
    figure->onTap = action;
    m_captions.value(figure)->onTap = action;
}

void WealthHomeSecondPartView::wealthHomeSecondPartViewAssignValueWithModel(const WealthHomeModel& model)
{
    // Go by the captions: canUseAsset holds the money now invested, and freezenAsset the net
    // assets.
    canUseAsset->setAmount(model.money_invest);
    monthProfit->setAmount(model.will_profit_view);
    freezenAsset->setAmount(model.totalAccount);
    totalProfit->setAmount(model.total_profit);
}
