#pragma once

#include "platform/OutsideServices.h"
#include "platform/Views.h"
#include "sandbox/Sandbox.h"
#include "support/Driver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using sandbox::Fault;
using sandbox::Reply;

/// What the app has asked of the world outside.
struct OutsideLog {
    QStringList openedUrls;
    QStringList sounds;
    QStringList desktopNotifications;
    QStringList attributionEvents;
    /// The file that the user picks when asked for a photo; empty to cancel.
    QString photoToChoose;
};

/// The real app on a manual clock, with a sandbox of its own that it reaches over HTTPS. A test fails on any Qt
/// warning.
class AppTest : public testing::Test {
public:
    /// The running test's fixture, for the driver's free functions.
    static AppTest& current();

    /// Ends the app as if it had been closed, and makes a new environment on the same data and keychain.
    void quit();

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<sandbox::Sandbox> server;
    OutsideLog outsideLog;
    QTemporaryDir folder;
    /// A change takes effect with `quit()`.
    QSize screenSize{375, 667};
    /// The app's debug log.
    QStringList logLines;

protected:
    void SetUp() override;
    void TearDown() override;
    /// Takes the warnings so far that contain the text, for a test that provokes them.
    int takeWarnings(const QString& text);

private:
    void makeEnvironment();

    std::unique_ptr<Environment> m_environment;
    std::shared_ptr<Keychain> m_keychain = std::make_shared<Keychain>();
};

// So that a failed comparison shows the values.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const Text& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const Decimal& number, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
