#pragma once

#include "detail/floating/SuperEarnExplainView.h"

/// The dimmed layer on which the yield popup and the formula popup take turns. It removes itself when it is closed.
class FloatingRatePopups : public View, public SuperEarnExplainViewDelegate {
public:
    FloatingRatePopups();

    void superEarnExplainViewDidDismiss() override;
    void superEarnExplainViewDidClickedEarnCaluateDetail() override { slide(true); }
    bool keyPressed(const QKeyEvent& event) override;

private:
    /// From the formula back to the yield, and from there out.
    void stepBack();
    void slide(bool toFormula);
    void shake();

    SuperEarnExplainView* m_yield;
    View* m_formula;
    bool m_showsFormula = false;
    bool m_isClosing = false;
    Animation m_shake;
};
