/*
 * Supplies the benchmarks with clocks, a memory reading, percentiles and a hook for the next
 * paint, and prints each result as a "figure" line with a name and a value.
 */
#include "Measure.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cmath>
#include <iostream>
#include <unistd.h>

namespace {

class PaintWatcher : public QObject {
public:
    std::function<void()> action;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter runs before the widget gets its paint event, so the action has to wait in a
        // posted event until that paint is over.
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    void customEvent(QEvent*) override
    {
        action();
        deleteLater();
    }
};

} // namespace

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double stopwatch()
{
    static const bool countsCpuTime = !qEnvironmentVariableIsEmpty("BENCH_CPU_TIME");
    static const double started = qgetenv("BENCH_STARTED").toDouble() * 1e3;
    return countsCpuTime ? millisecondsOn(CLOCK_THREAD_CPUTIME_ID) : millisecondsOn(CLOCK_REALTIME) - started;
}

double residentMiB()
{
    QFile pages("/proc/self/statm");
    pages.open(QIODevice::ReadOnly);
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100 MiB.
    return pages.readAll().split(' ').value(1).toDouble() * getpagesize() / (1 << 20);
}

double percentile(QList<double> values, double share)
{
    std::ranges::sort(values);
    // Takes the nearest rank: half of five values is 2.5, rounded up to the third, index 2. An
    // empty list gives index -1 and so NAN.
    return values.value(qsizetype(std::ceil(share * values.size())) - 1, NAN);
}

void report(const QString& name, double value)
{
    std::cout << "figure " << name.toStdString() << ' ' << value << std::endl;
}

void afterNextPaint(std::function<void()> action)
{
    auto* watcher = new PaintWatcher;
    watcher->action = std::move(action);
    qApp->installEventFilter(watcher);
}
