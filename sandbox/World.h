#pragma once

#include "sandbox/Project.h"
#include "sandbox/User.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

/// One change of one balance.
struct LedgerEntry {
    /// The values of a fund-flow record's "status".
    enum Kind { Recharge = 1, Investment, Repayment, Withdrawal, Bonus, Liquidation, FreeQuota, Refund };

    QString id;
    QString uid;
    Kind kind = Recharge;
    /// Negative when money leaves the balance.
    Fen amount = 0;
    Fen balanceAfter = 0;
    QDateTime time;
    QString remark;
};

/// What a user's orders add up to.
struct Holdings {
    Fen principalDue = 0;
    Fen interestDue = 0;
    Fen interestEarned = 0;
    Fen dueThisMonth = 0;
};

/// What the platform offers at the moment.
struct Offers {
    /// The version that the update check announces; empty for none.
    QString newVersion;
    bool launchAdvert = true;
    /// After an investment: a red packet to shake for, a gift to share, an activity page.
    bool shake = true;
    bool gift = false;
    bool activityPage = false;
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
    /// Gives the user an id and keeps it.
    User& addUser(User user);
    void expireSessions() { sessions.clear(); }

    /// Null when there is none.
    Project* findProject(const QString& id);
    Order* findOrder(const QString& id);
    /// Newest first, like the next two.
    QList<Order*> ordersOf(const User& user);
    QList<Order*> bidsOn(const Project& project);
    QList<LedgerEntry> ledgerOf(const User& user) const;
    QList<Instalment> planOf(const Order& order);
    Holdings holdingsOf(const User& user);

    /// Changes a balance and records it, now or at the given time. Throws a Refusal rather than overdraw.
    const LedgerEntry& post(User& user, LedgerEntry::Kind kind, Fen amount, const QString& remark, QDateTime time = {});
    /// Gives the order an id and adds it to its project. It moves no money.
    Order& addOrder(Order order);
    /// Gives the user a reward that lasts so many days from its receivedAt, which is now unless set.
    Reward& grant(User& user, Reward reward, int days);
    /// An id that nothing else has.
    QString nextId() { return QString::number(++m_lastId); }
    /// Replaces "{web}" and "{pictures}" by the hosts' addresses.
    QString located(QString text) const;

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
    /// In the order of the list.
    std::deque<Project> projects;
    /// Oldest first, like each user's entries in the ledger.
    std::deque<Order> orders;
    std::deque<LedgerEntry> ledger;
    /// The "invest" and "discovery" groups, which are the same for everyone.
    QList<Unread> unread;
    Offers offers;
    /// The codes that were issued last, to any session.
    QString lastCaptcha;
    QString lastSmsCode;

private:
    qint64 m_lastId = 500'000;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

/// Fills a new world with its users, projects and their history.
void seed(World& world);

} // namespace sandbox
