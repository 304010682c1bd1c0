#pragma once

#include "account/models/WealthHomeModel.h"
#include "account/tab/FigureLabel.h"

/// The top of the money header: the available balance.
class WealthHomeFirstPartView : public View {
public:
    static constexpr qreal partHeight = 118;

    WealthHomeFirstPartView();

    void wealthHomeFirstPartViewAssignValueWithModel(const WealthHomeModel& model);

    /// A tap on the balance or on its caption runs the action.
    void onTapOfBalance(const Action& action);

    FigureLabel* const totalAsset;

private:
    Label* const m_caption;
};
