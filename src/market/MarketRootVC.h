#pragma once

#include "core/BaseVC.h"
#include "market/models/FinancialManageModle.h"

/// What the home tab and the list tab share: both are roots, ask for projects, and open them behind the login gate.
class MarketRootVC : public BaseVC {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

protected:
    /// `flow` is recorded for the login screen, which posts the notification `resume` for it.
    MarketRootVC(const QString& flow, const QString& resume);

    /// The fields of Invest/plist, but for the page.
    static Params allProjects();
    void openProject(const FinancialManageModle& project);
    /// Runs the action at once for a signed-in user, and otherwise after the login that it asks for.
    void whenSignedIn(Action action);

private:
    QString m_flow;
    Action m_afterLogin;
};
