/*
 * Starts the client, or hands its arguments to an instance that already runs. Arguments are read
 * into options before the application exists, then the environment is built, then the instance is
 * checked. Both ways end in deliver(), which passes a push, a shortcut and a link to the app
 * delegate, in that order.
 */
#include "AppRoutes.h"
#include "core/AppDelegate.h"
#include "platform/Environment.h"
#include "platform/SingleInstance.h"
#include "platform/WebView.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>

#include <iostream>

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription("The Corvenna phone client.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"config", "A settings file to lay over the defaults.", "FILE"},
        {"data-dir", "Keeps all user data in this folder.", "DIR"},
        {"screen", "320x480, 320x568, 375x667 or 414x736.", "WxH", "375x667"},
        {"push", "Delivers a push payload.", "JSON"},
        {"shortcut", "Opens a tab: invest, acount or discover.", "TYPE"},
    });
    parser.addPositionalArgument("LINK", "A link to open: corvenna://zup.app?weburl=ADDRESS&title=TITLE", "[LINK]");
}

/// The events that the arguments bring, in the form in which a running instance is handed them.
QJsonObject eventsFrom(const QCommandLineParser& parser)
{
    // An argument that was not given becomes an empty value under its key.
    return {{"push", QJsonDocument::fromJson(parser.value("push").toUtf8()).object()},
            {"shortcut", parser.value("shortcut")},
            {"link", parser.positionalArguments().value(0)}};
}

void deliver(const QJsonObject& events)
{
    AppDelegate& app = AppDelegate::shared();
    // Only the push is checked here; the shortcut and the link are passed on even when they are
    // empty.
    if (const QJsonObject payload = events["push"].toObject(); !payload.isEmpty())
        app.didReceiveRemoteNotification(payload);
    app.performActionForShortcutItem(events["shortcut"].toString());
    app.openURL(events["link"].toString());
}

Environment::Options optionsFrom(const QCommandLineParser& parser)
{
    const QSize screen = Device::screenNamed(parser.value("screen"));
    if (!screen.isValid())
        throw StartError("--screen takes 320x480, 320x568, 375x667 or 414x736");
    return {.settings = Settings::load(parser.value("config")), .dataDir = parser.value("data-dir"), .screen = screen};
}

int run(int argc, char** argv)
{
    // Bad input is reported before a display is needed.
    QCommandLineParser parser;
    describe(parser);
    // parse() returns its errors, whereas process() would end the program itself; so they reach
    // main() and its exit code.
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw StartError(parser.errorText());
    if (parser.isSet("help")) {
        // Help needs no window, so a core application is enough. showHelp() ends the process and
        // does not return.
        const QCoreApplication application(argc, argv);
        parser.showHelp();
    }
    Environment::Options options = optionsFrom(parser);

    WebView::prepareProcess();
    // QApplication keeps a reference to this count, so the variable must live as long as the
    // application. With a count of 1 it sees the program name alone.
    int ownArguments = 1; // Qt would take options of its own out of ours
    const QApplication application(ownArguments, argv);
    setUpApplication();
    QApplication::setWindowIcon(QIcon(":/corvenna.svg"));
    QApplication::setDesktopFileName("corvenna");

    options.clock = Clock::system();
    const Environment environment(std::move(options));
    // The data folder comes from the environment, which therefore has to be built first.
    SingleInstance instance(environment.dataDir);
    if (!instance.isOwner()) {
        instance.sendToOwner(eventsFrom(parser));
        // Handing over counts as success, and this process opens no window.
        return 0;
    }
    instance.onMessage = [](const QJsonObject& events) {
        deliver(events); // first, because a push is handled by where the app was when it came
        appWindow()->showNormal();
        appWindow()->raise();
        appWindow()->activateWindow();
    };

    // The routes are filled before launching, so that the screens can look them up.
    fillRoutes();
    AppDelegate::shared().didFinishLaunching();
    deliver(eventsFrom(parser));
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const StartError& error) {
        // Only errors of the start are reported this way, with exit code 2.
        std::cerr << "corvenna: " << error.what() << '\n';
        return 2;
    }
}
