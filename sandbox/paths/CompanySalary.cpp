/*
 * Shows the company plan's totals and lets a signed-in user join it with the company code. Joining
 * sets a mark on the user, which totals then counts and without which a purchase of a company plan
 * project is refused.
 */
#include "sandbox/Answers.h"

namespace sandbox {
namespace {

/// What the plan had reached before the sandbox's own users.
constexpr int companies = 12;
constexpr int earlierMembers = 2'385;
constexpr Fen earlierIncome = 1'286'430_yuan;

Reply totals(Call& call)
{
    const World& world = call.world;
    // Two members among the sandbox's users give 2385 + 2 = 2387.
    const qint64 members = earlierMembers + std::ranges::count(world.users, true, &User::isCompanyMember);
    const qint64 projects = std::ranges::count(world.projects, Family::CompanyPlan, &Project::family);
    return Reply::ok(QJsonObject{{"company_count", QString::number(companies)},
                                 {"kvp_user_count", QString::number(members)},
                                 {"income_count", grouped(earlierIncome)},
                                 {"prj_count", QString::number(projects)},
                                 {"is_kvp", flag(call.user().isCompanyMember)},
                                 {"logo_url", pictureAddress(world, "company.png")}});
}

Reply join(Call& call)
{
    if (call.need("code") != companyCode)
        throw Refusal{"企业代码不存在"};
    // exchange sets the mark and returns its old value in one step, so a second attempt is refused
    // and the user stays a member.
    if (std::exchange(call.user().isCompanyMember, true))
        throw Refusal{"您已加入Kelvo付"};
    return Reply::ok(QJsonObject{}, "恭喜您成功加入Kelvo付");
}

const Paths paths([](Router& router) {
    router.get("CompanySalary/getTotal", Access::SignedIn, totals);
    router.get("CompanySalary/userBindCompanyByCode", Access::SignedIn, join);
});

} // namespace
} // namespace sandbox
