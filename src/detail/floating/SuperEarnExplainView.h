#pragma once

#include "platform/View.h"

class SuperEarnExplainViewDelegate : public Listener {
public:
    virtual void superEarnExplainViewDidDismiss() = 0;
    virtual void superEarnExplainViewDidClickedEarnCaluateDetail() = 0;
};

/// Explains the yield of a floating-rate project: a guaranteed rate, and a reward that is settled at maturity.
class SuperEarnExplainView : public View {
public:
    /// The user-defaults key under which the host stores the guaranteed rate before it makes the popup.
    static constexpr const char* guaranteedRateKey = "JIANGLISHOUYI";

    SuperEarnExplainView();

    QAccessible::Role role() const override { return QAccessible::Dialog; }

    Guarded<SuperEarnExplainViewDelegate> delegate;

private:
    View* addHead();
    View* addExplanation(View* above);
    View* addFormulaRow(View* above);
    View* addSeparator(View* above, qreal gap);
};
