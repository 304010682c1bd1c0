#pragma once

#include <QList>
#include <QString>

#include <ctime>
#include <functional>

double millisecondsOn(clockid_t clock);
/// Milliseconds since the script started this process or, with `--cpu-time`, those that this thread has run for.
double stopwatch();
double residentMiB();
/// The value that this share of the values does not exceed.
double percentile(QList<double> values, double share);
void report(const QString& name, double value);

/// Runs the action once the window has next been painted and handed to the display.
void afterNextPaint(std::function<void()> action);
