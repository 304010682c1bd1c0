#pragma once

#include "account/models/WealthHomeModel.h"
#include "account/tab/FigureLabel.h"

/// The four totals under the balance.
class WealthHomeSecondPartView : public View {
public:
    WealthHomeSecondPartView();

    void wealthHomeSecondPartViewAssignValueWithModel(const WealthHomeModel& model);

    FigureLabel* const canUseAsset;
    FigureLabel* const monthProfit;
    FigureLabel* const freezenAsset;
    FigureLabel* const totalProfit;

private:
    FigureLabel* addFigure(int row, int column, const QString& caption);
};
