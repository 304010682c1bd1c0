#pragma once

#include "platform/Views.h"

class AmountEntry;
class ConvenientInvestView;
class CustomerProgressBar;

/// What the quick-invest popup shows; the texts are shown as they are.
struct ConvenientInvestManager {
    QString productName;
    QString productTimeLimit;
    QString yearRate;
    QString limitInvest;
    /// The income per ten thousand yuan.
    QString rateOfWW;
    /// In percent.
    qint64 schedule = 0;
    /// The amount that the field starts with.
    QString investLimit;
    bool is_pre_buy = false;
    /// The step of the keypad's plus and minus; 0 or 1 leaves it.
    qint64 increaseNum = 0;
};

class ConvenientInvestViewDelegate : public Listener {
public:
    /// At most once for a popup, which is then already on its way out.
    virtual void convenientInvestViewInvestClicked(ConvenientInvestView* /*popup*/, const QString& /*amount*/) { }
};

/// Asks for the amount to invest in a listed project, over the dimmed window. It is shown once and deletes itself.
class ConvenientInvestView : public View {
public:
    ConvenientInvestView();

    void reloadViewData(const ConvenientInvestManager& data);
    /// Takes the place of any other popup.
    void show();
    void disShow();
    /// Hides or shows the popup and its keypad in place, for a screen that covers them for a while.
    static void hiddenCurrentView(bool hidden);

    QAccessible::Role role() const override { return QAccessible::Dialog; }

    Guarded<ConvenientInvestViewDelegate> delegate;

private:
    void buildFigures(View* box);
    void clickTouziButton();

    View* blackView;
    View* m_panel;
    Label* m_title = nullptr;
    CustomerProgressBar* m_progress = nullptr;
    QList<Label*> m_values;
    AmountEntry* m_amount = nullptr;
    Button* m_investButton = nullptr;
    bool m_isClosing = false;
};
