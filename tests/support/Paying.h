#pragma once

#include "support/AppTest.h"

// Steps on the pay sheet, for every journey that moves money.

/// Taps the digits on the pay sheet's pad. The investment and the withdrawal sheets commit on a good password; the
/// other two then wait for their button.
void enterPayPassword(const QString& digits = sandbox::demoPayPassword);
/// Whether a pay sheet is up, with no dialog over it.
bool seesPaySheet();
/// How many of the six boxes on screen show a dot.
int payPasswordDots();
/// Taps the keys of the keypad that is up.
void tapKeys(const QString& keys);
