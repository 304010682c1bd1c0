#pragma once

#include "detail/calculator/FinancialBaseVC.h"
#include "detail/classic/FinancialDetailView.h"

/// The classic detail of a project: its figures in one body, whose rows open the sub-screens. It reloads the project
/// whenever it appears.
class FinancialDetailVC : public FinancialBaseVC, public FinancialDetailDelegat {
public:
    explicit FinancialDetailVC(const QString& PrjId);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDidFinished(const Answer& answer) override;

    void changetitle(const QStringList& lines) override;
    void ButtionName(const QString& name) override;

    // Set these before the screen is pushed.
    /// The project is shown as part of a promotion, which fixes the amount to `doublemoney_value`.
    bool isdoubleweb = false;
    QString doublemoney_value;
    /// Leaves the invest bar out.
    bool isFromhomeRepay = false;

private:
    QString activityAddress() const;

    FinancialDetailView* m_body = nullptr;
    bool m_isBubbleOut = false;
};
