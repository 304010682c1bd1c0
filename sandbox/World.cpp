/*
 * Looks up and changes the sandbox's state in memory, which the constructor seeds at once. Users,
 * projects and orders sit in deques, which do not move their elements when one is added at the
 * end, so the pointers and references returned here survive such growth. Orders and ledger entries
 * are appended oldest first, and the lists built from them are newest first.
 */
#include "sandbox/World.h"

#include "sandbox/Http.h"

namespace sandbox {
namespace {

template <class T>
T* withId(std::deque<T>& all, const QString& id)
{
    const auto found = std::ranges::find(all, id, &T::id);
    return found == all.end() ? nullptr : &*found;
}

// Reverses the stored order without comparing times, so it relies on orders being added in time
// order. The pointers lead to the stored orders, not to copies.
QList<Order*> newestFirst(std::deque<Order>& orders, QString Order::*field, const QString& value)
{
    QList<Order*> found;
    for (Order& order : orders) {
        if (order.*field == value)
            found.prepend(&order);
    }
    return found;
}

} // namespace

World::World(std::function<QDateTime()> clock)
    : now(std::move(clock))
{
    seed(*this);
}

User* World::findUser(const QString& account)
{
    for (User& user : users) {
        // Without the test for empty, an empty account would match the first user who lacks a name
        // or an e-mail address.
        if (!account.isEmpty() && QStringList{user.uid, user.mobile, user.name, user.email}.contains(account))
            return &user;
    }
    return nullptr;
}

User& World::addUser(User user)
{
    // The first user gets 10001. Ids stay unique only as long as no user is removed.
    user.uid = QString::number(10'001 + users.size());
    return users.emplace_back(std::move(user));
}

Project* World::findProject(const QString& id)
{
    return withId(projects, id);
}

Order* World::findOrder(const QString& id)
{
    return withId(orders, id);
}

QList<Order*> World::ordersOf(const User& user)
{
    return newestFirst(orders, &Order::uid, user.uid);
}

QList<Order*> World::bidsOn(const Project& project)
{
    return newestFirst(orders, &Order::projectId, project.id);
}

QList<LedgerEntry> World::ledgerOf(const User& user) const
{
    QList<LedgerEntry> found;
    for (const LedgerEntry& entry : ledger) {
        if (entry.uid == user.uid)
            found.prepend(entry);
    }
    return found;
}

QList<Instalment> World::planOf(const Order& order)
{
    const Project* project = findProject(order.projectId);
    return project ? project->plan(order.amount, order.rate, order.interestStart()) : QList<Instalment>();
}

Holdings World::holdingsOf(const User& user)
{
    const QDate today = dayOf(now());
    Holdings sums;
    for (const Order* order : ordersOf(user)) {
        int index = 0;
        for (const Instalment& instalment : planOf(*order)) {
            // The first repaidCount instalments are settled and count only for their interest.
            // With 2 of 6 repaid, the other 4 go into the sums due.
            if (index++ < order->repaidCount) {
                sums.interestEarned += instalment.interest;
                continue;
            }
            sums.principalDue += instalment.principal;
            sums.interestDue += instalment.interest;
            if (instalment.date.year() == today.year() && instalment.date.month() == today.month())
                sums.dueThisMonth += instalment.principal + instalment.interest;
        }
    }
    return sums;
}

const LedgerEntry& World::post(User& user, LedgerEntry::Kind kind, Fen amount, const QString& remark, QDateTime time)
{
    // Tested before anything changes, so a refusal leaves balance and ledger as they were.
    // Spending down to exactly 0 passes.
    if (user.balance + amount < 0)
        throw Refusal{"可用余额不足"};
    user.balance += amount;
    ledger.push_back({nextId(), user.uid, kind, amount, user.balance, time.isValid() ? time : now(), remark});
    return ledger.back();
}

Order& World::addOrder(Order order)
{
    order.id = nextId();
    // The project must already exist. Its total grows by the order's amount, not by what was paid.
    findProject(order.projectId)->raised += order.amount;
    return orders.emplace_back(std::move(order));
}

Reward& World::grant(User& user, Reward reward, int days)
{
    reward.id = nextId();
    if (!reward.receivedAt.isValid())
        reward.receivedAt = now();
    reward.expiresAt = reward.receivedAt.addDays(days);
    return user.rewards.emplace_back(std::move(reward));
}

QString World::located(QString text) const
{
    return text.replace("{web}", webUrl).replace("{pictures}", pictureUrl + "/pictures");
}

} // namespace sandbox
