/*
 * Runs the sandbox service as a console process. It reads a state directory and a port from the
 * command line, builds the service from them, prints the address, the demo login and the settings
 * line, and then serves from Qt's event loop. A std::runtime_error raised on the way is printed to
 * stderr and ends the process with exit code 1.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    // It draws captchas and pictures, which needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it.
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the Corvenna service.");
    parser.addHelpOption();
    parser.addOptions({{"state-dir", "Where the certificate authority and the app's settings file go.", "DIR",
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
                       {"port", "The HTTPS port; a free one by default.", "PORT", "0"}});
    parser.process(application);

    try {
        // toUShort fails for text, negative numbers and anything above 65535, so 70000 is refused
        // instead of wrapping around.
        bool isPort = false;
        const quint16 port = parser.value("port").toUShort(&isPort);
        if (!isPort)
            throw std::runtime_error("--port takes a number up to 65535");
        sandbox::Sandbox service({.stateDir = parser.value("state-dir"), .port = port});
        const auto say = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
        service.world().announce = say;
        say("Sandbox at " + service.world().serviceUrl);
        say(QString("Demo login: %1, password %2, pay password %3")
                .arg(sandbox::demoMobile, sandbox::demoPassword, sandbox::demoPayPassword));
        say("Settings for the app: " + service.writeAppSettings());
        return application.exec();
    } catch (const std::runtime_error& error) {
        std::cerr << "corvenna-sandbox: " << error.what() << '\n';
        return 1;
    }
}
