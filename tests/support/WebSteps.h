#pragma once

#include "support/Driver.h"

// What a person does in the sandbox's web pages. An element is named by its id.

/// Runs a script in the page on screen and answers its result.
QString inPage(const QString& script);
/// Waits until the page on screen has drawn this route, such as "myReward/bonus".
testing::AssertionResult showsPage(const QString& route);
/// Waits until the element is there and not hidden.
testing::AssertionResult showsElement(const QString& id);
/// Scrolls to the element and taps it with the mouse.
void tapInPage(const QString& id);
