#pragma once

#include "support/Driver.h"

/// A number that the sandbox does not know.
inline const QString newMobile = "13912345678";

// Each of these opens the login screen first.

/// Goes through the first registration step.
void openSecondRegistrationStep(const QString& mobile = newMobile);
/// Gives the number to the login screen, which opens the one-screen registration.
void openPhoneRegistration(const QString& mobile = newMobile);
/// Proves the number by an SMS code, which opens the next step of password recovery.
void proveMobileForRecovery(const QString& mobile);

/// On the second registration step: types the captcha, asks for the SMS code and types that and the password.
void fillSecondRegistrationStep(const QString& password);
/// Drags the slide check's knob to the right.
void slideKnob(qreal by = screenWidth() - 90);
