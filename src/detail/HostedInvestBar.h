#pragma once

#include "detail/models/FinancialDetailModel.h"
#include "platform/ViewController.h"

class InvestOperateShareView;

/// A detail screen's hold on its invest bar; the classic sub-screens get a copy.
///
/// The bar lies over the navigation stack only while a screen of its project is shown. Otherwise it is parked inside
/// the detail screen, where no other screen can reveal it, so nobody invests in a project that they have
/// left.
class HostedInvestBar {
public:
    /// Makes the bar, which ends with the detail screen.
    void create(ViewController* detail);
    /// What the bar takes of a screen's bottom.
    qreal height() const;

    /// `activityAmount` fixes the amount, for a project that is shown as part of a promotion.
    void configure(const FinancialDetailModel& model, const QString& activityAmount = {});
    /// For when a screen of the project appears, and when it disappears.
    void dock();
    void park();

private:
    QPointer<InvestOperateShareView> m_bar;
    QPointer<NavigationController> m_stack;
    QPointer<View> m_parking;
};
