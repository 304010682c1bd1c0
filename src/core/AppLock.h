#pragma once

#include <QObject>

/// What the app delegate asks of the lock manager. `routes().makeAppLock` makes it.
class AppLock : public QObject {
public:
    /// With true: locks the app when a pattern can restore the stored login, and otherwise posts
    /// "checkVersionUpdate". With false: offers to set a pattern to a user who has none and has not declined.
    virtual void showGestureLock(bool unlocks) = 0;
    /// Presents the screen that sets the user's pattern.
    virtual void showGestureLockSetVC() = 0;
};

/// The users' unlock patterns, of which only salted hashes are kept. A pattern is the digits of its points.
namespace Patterns {

bool has(const QString& uid);
/// Does nothing without a user id or a pattern.
void store(const QString& uid, const QString& pattern);
bool matches(const QString& uid, const QString& pattern);
void remove(const QString& uid);

/// Hashes what older versions stored in the clear. A single pattern is the stored user's, and is dropped without one.
void migrate();

} // namespace Patterns
