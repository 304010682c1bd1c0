#pragma once

#include "core/BaseVC.h"

/// Lists the ways in which the user may replace the pay password. Present it in a stack.
class ResetPayPwdViewController : public BaseVC {
public:
    /// The names are those of PayPasswordRoute.
    explicit ResetPayPwdViewController(const QStringList& listArray);

    void viewDidLoad() override;
    void backClicked() override { dismiss(); }

private:
    void addRouteTable();
    void openRoute(const QString& route);

    const QStringList listArray;
};
