#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

/// Money, in whole fen.
using Fen = qint64;

inline const QString demoMobile = "13800138000";
inline const QString demoPassword = "demo1234";
inline const QString demoPayPassword = "123456";

struct User {
    QString uid;
    QString mobile;
    QString name;
    QString email;
    QString password;
    QString payPassword;
    Fen balance = 0;
};

/// What the service remembers of one PHPSESSID.
struct Session {
    QString uid; // empty while signed out
    /// Codes issued and steps passed, by name.
    QMap<QString, QString> notes;
};

/// Everything that the service knows. It lives in memory and starts afresh with each sandbox.
class World {
public:
    explicit World(std::function<QDateTime()> clock);

    /// The user with this id, mobile number, user name or e-mail address; null when there is none.
    User* findUser(const QString& account);
    User& demoUser() { return users.front(); }
    void expireSessions() { sessions.clear(); }

    /// The state that one group of paths keeps for itself, made at first use from the world when T takes one.
    template <class T>
    T& state()
    {
        std::shared_ptr<void>& slot = m_states[typeid(T)];
        if (!slot) {
            if constexpr (std::is_constructible_v<T, World&>)
                slot = std::make_shared<T>(*this);
            else
                slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    const std::function<QDateTime()> now;
    /// Tells the person who runs the sandbox something, such as an SMS code.
    std::function<void(const QString&)> announce = [](const QString&) {};
    /// "https://localhost:port", without a final slash; likewise the web pages' host.
    QString serviceUrl;
    QString webUrl;
    /// "//127.0.0.1:port": picture addresses come without a scheme and are fetched over plain HTTP.
    QString pictureUrl;

    std::deque<User> users;
    std::map<QString, Session> sessions;

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace sandbox
