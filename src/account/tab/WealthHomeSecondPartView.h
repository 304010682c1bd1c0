#pragma once

#include "account/models/WealthHomeModel.h"
#include "account/tab/FigureLabel.h"

/// The four totals under the balance.
class WealthHomeSecondPartView : public View {
    // Before the figures, which fill it.
    QHash<const FigureLabel*, Label*> m_captions;

public:
    WealthHomeSecondPartView();

    void wealthHomeSecondPartViewAssignValueWithModel(const WealthHomeModel& model);

    FigureLabel* const canUseAsset;
    FigureLabel* const monthProfit;
    FigureLabel* const freezenAsset;
    FigureLabel* const totalProfit;

    /// A tap on the figure or on its caption runs the action.
    void onTapOf(FigureLabel* figure, const Action& action);

private:
    FigureLabel* addFigure(int row, int column, const QString& caption);
};
