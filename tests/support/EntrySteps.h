#pragma once

#include "support/Driver.h"

// The steps with which most journeys begin.

/// Signs in on the login screen, which it opens from the account tab unless it is up already, and declines the offer
/// to set a pattern. The selected tab stays as it was.
void signInThroughScreens(const QString& account = sandbox::demoMobile,
                          const QString& password = sandbox::demoPassword);
/// Fills in the account form of the login screen that is up, with the captcha if it shows one, and sends it.
void submitLogin(const QString& account = sandbox::demoMobile, const QString& password = sandbox::demoPassword);
/// Goes to the list tab, scrolls to the sandbox's project with this id and taps it. Signed out, this ends on the login
/// screen.
void openProject(const QString& id);
/// Draws a pattern, such as "1235", on the pad on screen.
void drawPattern(const QString& points);
