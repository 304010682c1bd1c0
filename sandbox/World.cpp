#include "sandbox/World.h"

namespace sandbox {

World::World(std::function<QDateTime()> clock)
    : now(std::move(clock))
{
    users.push_back({.uid = "10001",
                     .mobile = demoMobile,
                     .name = "demo",
                     .password = demoPassword,
                     .payPassword = demoPayPassword,
                     .balance = 5'000'000});
}

User* World::findUser(const QString& account)
{
    for (User& user : users) {
        if (!account.isEmpty() && QStringList{user.uid, user.mobile, user.name, user.email}.contains(account))
            return &user;
    }
    return nullptr;
}

} // namespace sandbox
