#pragma once

#include <QStringList>

/// The kinds of unread account entries that light the dot of each menu item.
namespace UnreadTypes {

inline const QStringList rewards = {"account.awards.bonus", "account.awards.reduceticket", "account.awards.rateticket"};
inline const QStringList trialMoney = {"account.tyj"};
inline const QStringList invitations = {"account.userrecommed"};

} // namespace UnreadTypes
