#pragma once

#include "account/models/WealthHomeModel.h"
#include "account/tab/FigureLabel.h"

/// The top of the money header: the available balance.
class WealthHomeFirstPartView : public View {
public:
    static constexpr qreal partHeight = 118;

    WealthHomeFirstPartView();

    void wealthHomeFirstPartViewAssignValueWithModel(const WealthHomeModel& model);

    FigureLabel* const totalAsset;
};
