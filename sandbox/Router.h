#pragma once

#include "sandbox/Http.h"
#include "sandbox/World.h"

namespace sandbox {

/// One request being handled. Its checks throw a Refusal.
struct Call {
    const Request& request;
    World& world;
    Session& session;

    /// The signed-in user.
    User& user() const;
    /// A field that must be present and not empty.
    QString need(const QString& field) const;
    /// The clear text of an encrypted password field.
    QString password(const QString& field) const;
};

enum class Access { Anyone, SignedIn };
using Handler = std::function<Reply(Call&)>;

/// The table of paths. An action is "Module/action", served below /Mobile2/.
class Router {
public:
    void get(const QString& action, Access access, Handler handler);
    void post(const QString& action, Access access, Handler handler);
    /// For the actions that the app asks both ways.
    void getOrPost(const QString& action, Access access, Handler handler);
    /// A whole path, for web pages and pictures. One that ends in "*" serves everything that begins with it.
    void page(const QString& path, Handler handler);

    /// For what happens by the clock, so that every path sees it done.
    void beforeEachRequest(std::function<void(World&)> chore) { m_chores << std::move(chore); }

    Reply handle(Call& call) const;

    /// The path under which an action or a whole path is known: no final "/" or "?".
    static QString pathOf(QString actionOrPath);
    /// The router that holds every group of paths.
    static Router& shared();

private:
    struct Entry {
        QString method; // empty for any
        Access access;
        Handler handler;
    };
    void add(const QString& path, Entry entry);
    const Entry* find(const QString& path) const;

    std::map<QString, Entry> m_entries;
    QList<std::function<void(World&)>> m_chores;
};

/// Each file in paths/ adds its group with one static object: `const Paths paths([](Router& router) { ... });`
struct Paths {
    explicit Paths(void (*add)(Router&)) { add(Router::shared()); }
};

/// The clear text of a framed, encrypted password; nothing when it is not one.
std::optional<QString> decryptPassword(const QString& framed);

} // namespace sandbox
