#pragma once

#include "core/Keys.h"
#include "platform/Environment.h"

namespace Keys {

/// Number: wrong patterns since the last unlock or password login.
inline Key wrongPatterns = "gesture_wrong_count";
/// Flag: a pattern has been set on this device.
inline Key deleteGesture = "delete_gesture";

} // namespace Keys

/// A choice that each user makes for themselves, stored as the list of those who have made it.
struct UserChoice {
    bool isOn() const { return defaults().texts(key).contains(defaults().text(Keys::uid)); }

    void set(bool on) const
    {
        QStringList users = defaults().texts(key);
        users.removeAll(QString(defaults().text(Keys::uid)));
        if (on)
            users << defaults().text(Keys::uid);
        defaults().setTexts(key, users);
    }

    const char* key;
};

inline constexpr UserChoice declinedPattern{"key_gesture_no_show_sign"};
inline constexpr UserChoice unlocksByFingerprint{"fingerprint_unlock_users"};
