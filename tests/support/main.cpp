/*
 * Starts the test program in an isolated environment: temporary folders, no desktop bus by default
 * and an offscreen display. The variables are set before the application is constructed, because
 * Qt reads them while starting.
 */
#include "platform/WebView.h"
#include "platform/Window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs no application, so it ends here.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No test touches the user's own folders, display or desktop services.
    const QTemporaryDir home;
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, home.path().toUtf8());
    if (!qEnvironmentVariableIsSet("CORVENNA_TEST_HAS_PRIVATE_BUS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A scale factor set by the caller wins.
    if (qEnvironmentVariableIsSet("GALLERY_OUT") && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");

    WebView::prepareProcess();
    const QApplication application(argc, argv);
    setUpApplication();
    return RUN_ALL_TESTS();
}
