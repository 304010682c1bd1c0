// Linked into a copy of the real program: times its start and, with BENCH_SIGN_IN, goes on to rest on the account tab.

#include "Measure.h"
#include "core/LoginGate.h"
#include "platform/Environment.h"
#include "platform/TextInput.h"
#include "platform/Window.h"

#include <QApplication>

namespace {

/// Taps the control of this name or, given a text, fills in that field.
struct Step {
    QString name;
    QString text;
};

bool take(const Step& step)
{
    for (View* view : appWindow()->reachableViews()) {
        auto* field = dynamic_cast<TextInput*>(view);
        if (view->spokenName() != step.name || !(field || view->wantsTap()))
            continue;
        if (field) {
            field->setText(step.text);
            notify(field->onChanged);
        } else {
            view->tapped(view->bounds().center());
        }
        return true;
    }
    return false;
}

void restOnAccountTab()
{
    constexpr Duration rest = 20s;
    after(qApp, rest, [rest, before = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID)] {
        report("idle", 100 * (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - before) / rest.count());
        report("memory", residentMiB());
        QApplication::exit(isSignedIn() ? 0 : 1);
    });
}

void walk(QList<Step> steps)
{
    if (steps.isEmpty())
        return after(qApp, 3s, restOnAccountTab);
    after(qApp, 1s, [steps] {
        if (!take(steps.first()))
            qFatal("Nothing is called %s", qPrintable(steps.first().name));
        walk(steps.mid(1));
    });
}

void shellIsUp()
{
    if (qEnvironmentVariableIsEmpty("BENCH_SIGN_IN"))
        return QApplication::exit();
    walk({{"项目"},
          {"账户"},
          {"账号登录"},
          {"手机号/用户名/邮箱", "13800138000"},
          {"请输入登录密码", "demo1234"},
          {"登录"},
          {"下次再说"},
          {"账户"}});
}

/// The hold ends when the launch picture is taken off the window.
class HoldWatcher : public QObject {
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::ChildRemoved) {
            window->removeEventFilter(this);
            afterNextPaint([holdEnd = stopwatch()] {
                report("shell", stopwatch() - holdEnd);
                shellIsUp();
            });
        }
        return false;
    }
};

void watchStart()
{
    afterNextPaint([] {
        report("start", stopwatch());
        static HoldWatcher watcher;
        appWindow()->installEventFilter(&watcher);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchStart)
