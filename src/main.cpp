#include "AppRoutes.h"
#include "core/AppDelegate.h"
#include "platform/Environment.h"
#include "platform/WebView.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCommandLineParser>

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
    });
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
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw StartError(parser.errorText());
    if (parser.isSet("help")) {
        const QCoreApplication application(argc, argv);
        parser.showHelp();
    }
    Environment::Options options = optionsFrom(parser);

    WebView::prepareProcess();
    int ownArguments = 1; // Qt would take options of its own out of ours
    const QApplication application(ownArguments, argv);
    setUpApplication();
    QApplication::setWindowIcon(QIcon(":/corvenna.svg"));

    options.clock = Clock::system();
    const Environment environment(std::move(options));
    fillRoutes();
    AppDelegate::shared().didFinishLaunching();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const StartError& error) {
        std::cerr << "corvenna: " << error.what() << '\n';
        return 2;
    }
}
