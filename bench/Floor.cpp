/*
 * Times a bare Qt window up to its first paint, then reads the resident memory half a second later
 * and quits.
 */
#include "Measure.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(375, 667);
    afterNextPaint([] {
        report("floor_start", stopwatch());
        QTimer::singleShot(500, [] {
            report("floor_memory", residentMiB());
            QApplication::exit();
        });
    });
    window.show();
    return QApplication::exec();
}
