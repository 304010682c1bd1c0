#pragma once

#include "core/network/bussineDataService.h"
#include "platform/Views.h"
#include "ui/CustomNumberboardView.h"

class CalculatorView;

/// What the calculator needs to know of a project.
struct CalculatorDataManager {
    /// Without a percent sign.
    QString yearRate;
    QString deadline;
    QString deadlineUnit;
    QString prjID;
};

class CalculatorViewDelegate : public Listener {
public:
    virtual void calculatorViewDidDismiss(CalculatorView* calculator) = 0;
};

/// The return calculator: a card and the number pad, over the whole host. The service does the arithmetic.
class CalculatorView : public View, public CustomNumberboardDelegate, public HttpBackDelegate {
public:
    CalculatorView();

    void reloadCalcuatorView(const CalculatorDataManager& project);
    void showFromView(View* host);
    /// Slides out and removes the calculator, without telling the delegate.
    void disMissKeyboard();

    void numberKeyboardInput(const QString& digit) override;
    void numberKeyboardBackspace() override;
    void numberKeyboardHide() override { cancelClicked(); }
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    bool keyPressed(const QKeyEvent& event) override;
    QAccessible::Role role() const override { return QAccessible::Dialog; }

    Guarded<CalculatorViewDelegate> delegate;

private:
    View* buildHeader();
    View* buildFigures(View* header);
    void buildForm(View* figures);
    void cancelClicked();
    void matchCalculatorClicked();

    View* m_card;
    Label* m_rate;
    Label* m_term;
    TextField* m_amount;
    Label* m_result;
    CustomNumberboardView* m_pad;
    QString m_prjID;
    bool m_isClosing = false;
};
