// Times the first opening of every native screen that the gallery's rows come across.

#include "Measure.h"
#include "core/BaseVC.h"
#include "platform/WebView.h"
#include "support/AppTest.h"

#include <QThread>

#include <cxxabi.h>
#include <set>

namespace {

QString classOf(const ViewController& screen)
{
    const std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(typeid(screen).name(), {}, {}, {}), free);
    return name.get();
}

/// Looks at the screen on top after each event. A new one is timed from the start of what brought it up (a tap, an
/// answer, or the row's own code) until all of it has been painted in its final place.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread() || m_isInEvent)
            return QApplication::notify(receiver, event);
        const bool isTap = event->type() == QEvent::MouseButtonRelease;
        if (!isTap && thread()->loopLevel() == 0)
            return QApplication::notify(receiver, event);

        m_isInEvent = true;
        if (!newScreen())
            m_began = stopwatch();
        const bool result = QApplication::notify(receiver, event);
        if (ViewController* screen = newScreen())
            timeFirstPaint(*screen);
        m_began = stopwatch();
        m_isInEvent = false;
        return result;
    }

private:
    ViewController* newScreen() const
    {
        const QWidgetList widgets = topLevelWidgets();
        for (QWidget* widget : widgets) {
            const auto* window = dynamic_cast<Window*>(widget);
            ViewController* top = window ? window->topViewController() : nullptr;
            if (top && !m_seen.contains(typeid(*top)))
                return top;
        }
        return nullptr;
    }

    void timeFirstPaint(ViewController& screen)
    {
        // The first screen of all comes with the shell, whose start is measured in the real program.
        const bool cameWithShell = m_seen.empty();
        m_seen.insert(typeid(screen));
        if (cameWithShell || screen.view()->find<WebView>())
            return;
        const QString name = classOf(screen);
        Animation::finishAll();
        for (TableView* table : screen.view()->findAll<TableView>())
            sendPostedEvents(table, QEvent::MetaCall);
        appWindow()->repaint();
        const double time = stopwatch() - m_began;
        // The others are stages that a row sets up for a view.
        if (name != "BaseVC" && !name.contains("::"))
            report("paint:" + name, time);
    }

    std::set<std::type_index> m_seen;
    double m_began = 0;
    bool m_isInEvent = false;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    WebView::prepareProcess();
    // The other measures go without the cost of watching each event.
    const bool runsGallery = GTEST_FLAG_GET(filter).starts_with("Gallery");
    const std::unique_ptr<QApplication> application(runsGallery ? new TimingApplication(argc, argv)
                                                                : new QApplication(argc, argv));
    setUpApplication();
    return RUN_ALL_TESTS();
}
