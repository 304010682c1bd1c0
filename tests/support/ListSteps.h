#pragma once

#include "support/Driver.h"

// What a person does with the paged list on screen.

void pullDown();
/// Scrolls to the end first.
void pullUp();
/// How many rows the list has, in view or not.
qsizetype rowCount();
/// "type/page" of each request for the action so far, from the fields of these names.
QStringList pagesAsked(const QString& action, const QString& typeField, const QString& pageField);
