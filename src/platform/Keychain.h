#pragma once

#include "platform/Listener.h"

#include <memory>

/// The keychain item with the last user's login. This base class keeps it in memory only.
class Keychain {
public:
    struct Login {
        QString account;
        QString password;
        bool isComplete() const { return !account.isEmpty() && !password.isEmpty(); }
    };

    virtual ~Keychain() = default;
    /// The item in the system's keyring, under a key that tells data folders apart. Where there is no keyring, or it
    /// is locked, the login lasts for this run.
    static std::unique_ptr<Keychain> system(const QString& key);

    /// Reads the stored item; call it once at start-up. `done` runs whatever the outcome.
    virtual void load(Action done) { notify(done); }
    const Login& login() const { return m_login; }
    /// An empty login removes the item.
    virtual void setLogin(const Login& login) { m_login = login; }

private:
    Login m_login;
};
