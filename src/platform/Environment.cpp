/*
 * Builds what the app needs from outside and takes it down again, with `current` giving the free
 * functions access in between. Folders come first, then the device's identifiers, because the
 * keychain is given the `vendorId`. The window and the shared objects are made at first use.
 * Calling `env()` needs a living environment.
 */
#include "platform/Environment.h"

#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/OutsideServices.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

Environment* current = nullptr;

} // namespace

Environment::Environment(Options options)
    : clock(std::move(options.clock))
    , settings(std::move(options.settings))
{
    const bool usesXdg = options.dataDir.isEmpty();
    dataDir = usesXdg ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : QDir(options.dataDir).absolutePath();
    documentsDir = dataDir + "/Documents";
    cachesDir = usesXdg ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : dataDir + "/Caches";
    for (const QString& folder : {dataDir, documentsDir, cachesDir}) {
        if (!makePrivateFolder(folder))
            throw StartError("cannot make the folder " + folder);
    }

    Q_ASSERT(!current);
    // Set after the folders exist, so that a throw leaves it null, and before the members below
    // are made, so that they may call `env()`.
    current = this;
    device.screen = options.screen;
    device.loadIdentifiers(dataDir + "/device");
    defaults = std::make_unique<UserDefaults>(dataDir + "/defaults.json");
    keychain = Keychain::system(device.vendorId);
    http = std::make_unique<HttpClient>(settings.value("service/ca_file"));
    outside = std::make_unique<OutsideServices>();
}

// Screens go first, while everything that their destructors may use is still there.
Environment::~Environment()
{
    // Objects given to `deleteLater` would otherwise wait for the event loop, past the end of what
    // they may use.
    const auto deletePending = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    if (m_window)
        m_window->removeEverything();
    deletePending();
    while (!m_shared.empty()) {
        // The last made goes first: an object that another asked for while being made was stored
        // earlier, so it lives longer. Each is out of the list before its destructor runs, which
        // may therefore still look up the others.
        const std::shared_ptr<void> last = std::move(m_shared.back().second);
        m_shared.pop_back();
    }
    outside.reset();
    m_window.reset();
    deletePending();
    http.reset();
    current = nullptr;
}

Window* Environment::window()
{
    if (!m_window)
        m_window = std::make_unique<Window>(device.screen);
    return m_window.get();
}

void* Environment::findShared(std::type_index type) const
{
    const auto found = std::ranges::find_if(m_shared, [type](const auto& entry) { return entry.first == type; });
    return found == m_shared.end() ? nullptr : found->second.get();
}

Environment& env()
{
    return *current;
}

UserDefaults& defaults()
{
    return *env().defaults;
}

Window* appWindow()
{
    return env().window();
}

qreal screenWidth()
{
    return env().device.screen.width();
}

qreal screenHeight()
{
    return env().device.screen.height();
}

qreal scaled(qreal length)
{
    // On a screen 375 wide, 16 becomes 18.75.
    return length * screenWidth() / 320;
}
