/*
 * Builds the world that each test runs in and takes it down again. A sandbox server and the app's
 * environment share one manual clock, while recording doubles stand in for the system, attribution
 * and photo services. Qt's messages are collected all the while: debug text goes to the fixture's
 * log, and unexpected warnings become failures at the end. The printers let a failed comparison
 * show Qt's values.
 */
#include "support/AppTest.h"

#include "AppRoutes.h"
#include "support/Secrets.h"

#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimeZone>

#include <mutex>

namespace {

// Set first in SetUp, because the message handler and the doubles below reach the fixture through
// it.
AppTest* running = nullptr;
// Qt may call the message handler from any thread, so both the log lines and the warnings are
// written under this lock.
std::mutex logLock;
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // What the off-screen platform and the web engine say of having no display.
    static const QRegularExpression harmless(
        "This plugin does not support|OpenGL|QRhi|Vulkan|GLX|EGL|graphics backend|Sandboxing disabled");
    const std::lock_guard guard(logLock);
    // Qt aborts once the handler returns from a fatal message, so the text has to go out at once.
    if (type == QtFatalMsg)
        std::cerr << text << std::endl;
    else if (type == QtDebugMsg || type == QtInfoMsg)
        running->logLines << text;
    else if (!text.contains(harmless))
        warnings << text;
}

struct RecordingSystem : SystemService {
    void openUrl(const QUrl& url) override { running->outsideLog.openedUrls << url.toString(); }
    void playSound(const QString& name) override
    {
        // Nothing is played, so a missing sound file would otherwise go unnoticed.
        EXPECT_TRUE(QFile::exists(":/sounds/" + name + ".wav")) << name;
        running->outsideLog.sounds << name;
    }
    void showDesktopNotification(const QString& text) override { running->outsideLog.desktopNotifications << text; }
};

struct RecordingAttribution : TrackingService {
    using TrackingService::TrackingService;
    void record(const QString& event, const QString&) override { running->outsideLog.attributionEvents << event; }
};

struct ScriptedPhotos : PhotoService {
    // With no path set the callback is not called at all, which is how a cancelled choice looks to
    // the app.
    void choosePhoto(QObject* owner, std::function<void(const QString&)> done) override
    {
        if (const QString path = running->outsideLog.photoToChoose; !path.isEmpty())
            post(owner, [done, path] { done(path); });
    }
};

template <class T>
void printWithQt(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

} // namespace

AppTest& AppTest::current()
{
    return *running;
}

void AppTest::SetUp()
{
    running = this;
    qInstallMessageHandler(collect);
    QLoggingCategory::setFilterRules("default.debug=true\ncorvenna.*.debug=true");
    clock = std::make_shared<ManualClock>(QDateTime({2026, 6, 15}, {10, 0}, QTimeZone("Asia/Shanghai")));
    // The sandbox reads the same clock as the app, so advancing it moves both and their times
    // cannot drift apart.
    server = std::make_unique<sandbox::Sandbox>(
        sandbox::Sandbox::Options{.stateDir = folder.filePath("sandbox"), .clock = [this] { return clock->now(); }});
    Secrets::watch(*server);
    makeEnvironment();
}

void AppTest::makeEnvironment()
{
    // The settings come from the running server, so that has to exist first. The folder stays the
    // same for the whole test, which is how data survives `quit()`.
    m_environment = std::make_unique<Environment>(
        Environment::Options{Settings::load(server->writeAppSettings()), folder.filePath("app"), screenSize, clock});
    // The keychain belongs to the fixture and outlives the environment; the doubles are made anew
    // each time.
    env().keychain = m_keychain;
    outside().system = std::make_unique<RecordingSystem>();
    outside().attribution = std::make_unique<RecordingAttribution>("attribution/host");
    outside().photos = std::make_unique<ScriptedPhotos>();
    fillRoutes();
}

void AppTest::quit()
{
    // The old environment has to be gone before the next one opens the same folder; assigning over
    // it would have both alive for a moment.
    m_environment.reset();
    makeEnvironment();
}

void AppTest::TearDown()
{
    // The app ends before the search for leaks, so that what it writes while closing is searched
    // too.
    m_environment.reset();
    const QStringList folders{folder.filePath("app"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                              QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
    for (const QString& leak : Secrets::leaks(*server, logLines, folders))
        ADD_FAILURE() << leak;
    server.reset();
    // Runs the deletions still pending while the handler is in place, so that their warnings count
    // for this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
    warnings.removeDuplicates();
    // Leaves the list empty, or the next test would fail on these warnings again.
    for (const QString& warning : std::exchange(warnings, {}))
        ADD_FAILURE() << "Qt warning: " << warning;
}

// What is taken no longer fails the test. The result is the number of warnings removed, which a
// test can compare with what it expected.
int AppTest::takeWarnings(const QString& text)
{
    const std::lock_guard guard(logLock);
    return int(warnings.removeIf([&](const QString& warning) { return warning.contains(text); }));
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const Text& text, std::ostream* out)
{
    *out << (text.isPresent() ? '"' + text + '"' : QString("absent"));
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    printWithQt(bytes, out);
}

void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb);
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    printWithQt(rect, out);
}

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString();
}
