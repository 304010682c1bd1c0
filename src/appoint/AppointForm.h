#pragma once

#include <QString>

/// What the appointment form holds, as typed.
struct AppointForm {
    bool isProductChosen = true;
    /// The least annual rate, without its sign.
    QString rate;
    /// With its unit: "90天".
    QString term;
    QString amount;
};

/// The message that keeps the form from being sent; empty when it is in order. A malformed rate comes first, and
/// otherwise the lowest field that is wrong.
QString checktextInput(const AppointForm& form);
