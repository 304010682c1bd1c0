#pragma once

#include "support/AppTest.h"

/// Signs in unless the user is, and opens the personal centre from the account tab.
void openPersonalCentre(const QString& account = sandbox::demoMobile);
/// Expects an alert with this text, and closes it.
void acknowledge(const QString& message);
/// Types into the fields, each named by its placeholder, and taps the button.
void submitForm(const QList<std::pair<QString, QString>>& fields, const QString& button);
/// Asks for an SMS code on the form that is up, and submits the one that the sandbox sent.
void submitSmsCode(const QString& button);
