/*
 * Runs the built programs as separate processes and judges them by exit code, output and files.
 * The first test gives the app bad arguments and settings; the second starts the sandbox program
 * and then the app on the settings file that the sandbox writes.
 */
#include "support/AppTest.h"

#include "platform/Files.h"

#include <QProcess>

using namespace testing;

namespace {

using Program = AppTest;

QString binary(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace

TEST_F(Program, RefusesBadInputInOneLine)
{
    int files = 0;
    // Writes each text to a new numbered file, so the cases do not overwrite one another before
    // they are run.
    const auto config = [&](const QByteArray& text) {
        const QString path = folder.filePath(QString::number(++files));
        writeFile(path, text);
        return QStringList{"--config", path};
    };
    const std::pair<QStringList, QString> cases[] = {
        {{"--bogus"}, "bogus"},
        {{"--screen", "1x1"}, "--screen"},
        {{"--config", folder.filePath("none")}, "cannot read"},
        {config("[service]\nnonsense"), "line 2"},
        {config("[service]\nbase_url = http://localhost"), "base_url"},
        {config("[service]\nweb_url = no address"), "web_url"},
        {config("[service]\nca_file = /dev/null"), "ca_file"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess app;
        app.start(binary("corvenna"), arguments);
        // Bad input has to end the program by itself; one that starts normally would run into this
        // limit.
        ASSERT_TRUE(app.waitForFinished(60'000));
        const QString output = app.readAllStandardError();
        EXPECT_EQ(app.exitCode(), 2) << output;
        // Exactly one line break means a single complaint, with no usage text or further warnings
        // after it.
        EXPECT_TRUE(output.contains(complaint) && output.count('\n') == 1) << output;
    }
}

TEST_F(Program, StartsOnTheSandboxProgram)
{
    QProcess sandboxProgram;
    sandboxProgram.start(binary("corvenna-sandbox"), {"--state-dir", folder.filePath("own")});
    const QString config = folder.filePath("own/corvenna.ini");
    // The app reads this file at its start, so it must exist first.
    ASSERT_TRUE(eventually([&] { return QFile::exists(config); }));

    QProcess app;
    app.start(binary("corvenna"), {"--config", config, "--data-dir", folder.filePath("data"), "--screen", "320x480"});
    EXPECT_TRUE(eventually([&] { return readFile(folder.filePath("data/defaults.json")).contains("account_login"); }));
    EXPECT_EQ(app.state(), QProcess::Running);
    EXPECT_TRUE(sandboxProgram.readAllStandardOutput().contains(sandbox::demoMobile.toUtf8()));

    // Both programs keep running until stopped. Waiting after kill ensures that they are gone
    // before their QProcess objects and the folder are.
    for (QProcess* process : {&app, &sandboxProgram}) {
        process->kill();
        process->waitForFinished();
    }
}
