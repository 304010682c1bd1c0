#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Keychain.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"

#include <typeindex>

class HttpClient;
class Window;
struct OutsideServices;

/// Everything that the app gets from outside itself. There is one at a time; tests swap its members.
class Environment {
public:
    struct Options {
        Settings settings;
        /// Holds all user data; the XDG folders when empty.
        QString dataDir;
        QSize screen{375, 667};
        std::shared_ptr<Clock> clock;
    };

    /// Throws a StartError when the data folders cannot be made.
    explicit Environment(Options options);
    ~Environment();
    Q_DISABLE_COPY_MOVE(Environment)

    /// The app's one window, made at first use.
    Window* window();

    /// The process-wide T, made at first use. It ends with the environment, so no state passes from test to test.
    template <class T>
    T& shared()
    {
        if (void* found = findShared(typeid(T)))
            return *static_cast<T*>(found);
        const auto made = std::make_shared<T>();
        m_shared.emplace_back(typeid(T), made);
        return *made;
    }

    std::shared_ptr<Clock> clock;
    Settings settings;
    Device device;
    QString dataDir;
    QString documentsDir;
    QString cachesDir;
    std::unique_ptr<UserDefaults> defaults;
    std::shared_ptr<Keychain> keychain;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<OutsideServices> outside;

private:
    void* findShared(std::type_index type) const;

    std::unique_ptr<Window> m_window;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_shared;
};

Environment& env();
UserDefaults& defaults();
Window* appWindow();

/// The screen's size in points.
qreal screenWidth();
qreal screenHeight();
/// A length designed for a screen 320 wide, on this screen.
qreal scaled(qreal length);
