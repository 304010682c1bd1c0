#pragma once

#include "sandbox/Format.h"

#include <QList>
#include <QMap>

namespace sandbox {

/// The demo investor: verified, with a card, 50,000 yuan, rewards and a history.
inline const QString demoMobile = "13800138000";
/// Every seeded user who has a login password or a pay password has these.
inline const QString demoPassword = "demo1234";
inline const QString demoPayPassword = "123456";
/// A verified newcomer with 20,000 yuan and no pay password.
inline const QString noPayPasswordMobile = "13800138001";
/// A newcomer with no real name, card, pay password or money.
inline const QString unverifiedMobile = "13800138002";
/// Has 50 yuan, less than any project takes.
inline const QString lowBalanceMobile = "13800138003";
/// A mobile number that the service knows from an invitation; it has no login password yet.
inline const QString noPasswordMobile = "13800138004";
/// A member of the company plan with 30,000 yuan and no rewards.
inline const QString companyMemberMobile = "13800138005";
/// The code with which any user joins the company plan.
inline const QString companyCode = "JH2016";
/// Unverified users who recover a password by their security question, and by their bank card.
inline const QString questionOnlyMobile = "13800138010";
inline const QString cardOnlyMobile = "13800138011";

struct Reward {
    /// The values of "reward_type".
    enum Kind { RedPacket = 1, Reduction = 2, RateCoupon = 3 };

    QString id;
    Kind kind = RedPacket;
    QString name;
    /// What a red packet or a reduction takes off the price.
    Fen amount = 0;
    /// What a rate coupon adds.
    Rate rate = 0;
    /// The least investment that it serves.
    Fen threshold = 0;
    QDateTime receivedAt;
    QDateTime expiresAt;
    /// The order that used it up.
    QString orderId;

    bool isUsable(const QDateTime& now) const { return orderId.isEmpty() && now < expiresAt; }
};

struct BankCard {
    QString bankCode;
    QString bankName;
    QString number;
    QString branch;
};

/// One unread item. Its type is dotted and begins with its group: "invest", "discovery" or "account".
struct Unread {
    QString type;
    QString item;
};

struct User {
    QString uid;
    QString mobile;
    QString name;
    QString email;
    QString password;
    QString payPassword;
    /// The service changes it through World::post() only.
    Fen balance = 0;
    /// What the user has borrowed against holdings.
    Fen debt = 0;
    /// The trial money that came with the registration; seeded users have none of it.
    Fen welcomeTrialMoney = 0;

    /// Both empty until the user is verified.
    QString realName;
    QString identityNo;
    QString securityQuestion;
    QString securityAnswer;
    /// An uploaded picture; without one the service draws the avatar.
    QByteArray avatar;
    /// The id of the user who invited this one.
    QString invitedBy;
    bool isNewcomer = true;
    bool isCompanyMember = false;

    QList<BankCard> cards;
    QList<Reward> rewards;
    /// Minutes of warning before the opening, by project id.
    QMap<QString, int> reminders;
    /// The "account" group. Only append: an item's position is its sequence number.
    QList<Unread> unread;

    bool isVerified() const { return !realName.isEmpty(); }
};

} // namespace sandbox
