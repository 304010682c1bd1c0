/*
 * Checks what the app leaves behind on disk and in its output. One test starts the real program on
 * a prepared folder, kills it at a later change of that folder on each pass, and reads the
 * defaults back. The other plants known secrets and expects the leak search to report them, and to
 * keep quiet about lookalikes.
 */
#include "core/Keys.h"
#include "platform/Files.h"
#include "support/AppTest.h"
#include "support/EntrySteps.h"
#include "support/RegistrationSteps.h"
#include "support/Secrets.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QProcess>

using namespace testing;

using StoredData = AppTest;

TEST_F(StoredData, KillingTheProgramWhileItWritesLeavesTheDefaultsReadable)
{
    const QString data = folder.filePath("killed");
    const QString path = data + "/defaults.json";
    ASSERT_TRUE(makePrivateFolder(data));
    // So much that a write lasts long enough to be cut short.
    const QString ballast(4 << 20, 'x');

    // Each run starts on what the last has left, its lock included, and dies one change of the folder later.
    for (int lethalChange = 1; lethalChange <= 4; ++lethalChange) {
        // Writing the file anew also takes out the guide version, so hasWritten() cannot be true
        // because of an earlier pass.
        ASSERT_TRUE(writeFile(path, QJsonDocument(QJsonObject{{"ballast", ballast}}).toJson()));
        QProcess app;
        app.start(QCoreApplication::applicationDirPath() + "/corvenna",
                  {"--config", service().writeAppSettings(), "--data-dir", data});
        const auto hasWritten = [&] { return readFile(path).contains(Keys::guideVersion); };
        QFileSystemWatcher watcher({data, path});
        int changes = 0;
        const auto count = [&] {
            if (++changes == lethalChange)
                app.kill();
        };
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, count);
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] {
            // The pattern wants at least one character after the name, so defaults.json itself
            // does not match. Until such a neighbour or a first change is seen, other changes in
            // the folder are not counted.
            if (changes > 0 || QDir(data).entryList({"defaults.json?*"}).size() > 0)
                count();
        });
        // The second condition ends passes in which the program finishes its write before the
        // lethal change comes.
        ASSERT_TRUE(eventually([&] { return app.state() == QProcess::NotRunning || (changes > 0 && hasWritten()); }));
        app.kill();
        app.waitForFinished();

        // A killed process counts as crashed. A normal exit would mean that the program ended by
        // itself.
        ASSERT_EQ(app.exitStatus(), QProcess::CrashExit) << app.readAllStandardError().toStdString();
        // Compared inside ASSERT_TRUE, since ASSERT_EQ would print both texts of four million
        // characters.
        ASSERT_TRUE(UserDefaults(path).text("ballast") == ballast) << "killed at change " << lethalChange;
    }
}

TEST_F(StoredData, TheSearchThatEndsEveryTestFindsEachKindOfSecret)
{
    proveMobileForRecovery(sandbox::demoMobile);
    const QString session = lastSent("Password/checkMobile").cookie("PHPSESSID");
    Secrets::add("1235");
    const QString planted = folder.filePath("planted");
    ASSERT_TRUE(makePrivateFolder(planted + "/deep"));

    for (const QString& secret :
         {sandbox::demoPassword, sandbox::demoPayPassword, world().lastSmsCode, session, QString("1235")}) {
        // The _qba literal keeps what follows the zero byte. Each secret is then in two places,
        // the text and a hidden file in a subfolder, hence two leaks.
        writeFile(planted + "/deep/.file", "\xff\0{\"key\":\""_qba + secret.toUtf8() + "\"}");
        EXPECT_THAT(Secrets::leaks(service(), {"value=" + secret}, {planted}), SizeIs(2)) << secret;
    }
    EXPECT_THAT(Secrets::leaks(service(), {"13912345678 AB12-1235-4C //127.0.0.1:1235/"}, {}), IsEmpty());
    EXPECT_THAT(logLines.filter("Password/checkMobile"), Not(IsEmpty())) << "the debug log is off";
}
