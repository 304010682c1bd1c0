#pragma once

#include "core/BaseVC.h"
#include "detail/HostedInvestBar.h"
#include "detail/calculator/CalculatorView.h"

/// What the classic detail knows of its project, and hands on to its sub-screens.
struct ClassicProject {
    QString prj_id;
    /// The two lines of the title.
    QStringList titleArry;
    FinancialDetailModel model;
    HostedInvestBar investBar;
};

/// The base of the classic detail and its sub-screens: the two-line title, the return calculator and the invest bar.
class FinancialBaseVC : public BaseVC, public CalculatorViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void calculatorViewDidDismiss(CalculatorView* calculator) override;

protected:
    explicit FinancialBaseVC(const ClassicProject& project);

    void showTitle();
    /// Adds the screen's one view, which ends above the invest bar.
    template <class Body>
    Body* addBody()
    {
        Body* body = view()->add<Body>();
        body->pin().fillX().top().bottom(m_project.investBar.height());
        return body;
    }

    ClassicProject m_project;

private:
    void macbtnAction();

    QPointer<View> m_dimming;
    QPointer<CalculatorView> m_calculator;
};
