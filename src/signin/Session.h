#pragma once

#include "platform/Keychain.h"
#include "signin/models/LoginModel.h"

/// How a user's time in the app begins and ends.
namespace Session {

/// What a password login and a registration share: keeps the login in the keychain, marks the user as signed in, and
/// replaces the previous user's unread counts.
void begin(const Keychain::Login& login, const QString& uid);
/// Stores all that a password login leaves behind.
void storePasswordLogin(const Keychain::Login& login, const LoginModel& result);

/// Asks the service to log the user out. When it agrees, `end` runs, and then `done` if its owner is still there.
void logOut(QObject* owner, Action done);
/// Signs out on this device: the cookies of both hosts go, and nothing signs the user in silently. The user id, the
/// pattern and the keychain item stay.
void end();

} // namespace Session
