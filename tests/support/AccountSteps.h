#pragma once

#include "support/Driver.h"

/// Signs in and goes to the account tab.
void openAccountTab(const QString& account = sandbox::demoMobile);
/// The same, and on to the withdrawal form.
void openWithdrawal(const QString& account = sandbox::demoMobile);

// On the withdrawal form

/// Turns the wheel down by so many rows (up, if negative) and applies that entry.
void pickEntry(int rows);
/// Picks 浙江省 and 杭州, and ends on the list of branches.
void openBranches();
/// Types the amount into the empty field and taps the withdraw button.
void submitAmount(const QString& amount);
