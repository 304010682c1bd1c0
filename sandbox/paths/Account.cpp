/*
 * Answers the signed-in user's requests for the profile, the account totals and the pay password.
 * The two read-only answers combine the user's own fields with the holdings that the world works
 * out. The only things changed here are the pay password and the session note that permits its
 * reset.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"

namespace sandbox {
namespace {

// Five points of 20 each, the first given to everybody, so the score runs from 20 to 100. A
// verified user with a pay password but neither email nor security question gets 20 * 3 = 60.
int safetyScore(const User& user)
{
    return 20
        * (1 + user.isVerified() + !user.email.isEmpty() + !user.payPassword.isEmpty()
           + !user.securityQuestion.isEmpty());
}

// The letters rise with safety: 20 and 40 give "a", 60 gives "b", 80 and 100 give "c".
QString safetyGrade(const User& user)
{
    const int score = safetyScore(user);
    return score >= 80 ? "c" : score >= 60 ? "b" : "a";
}

Reply userInfo(Call& call)
{
    const User& user = call.user();
    const QString mobile = masked(user.mobile, 3, 4);
    // Without a chosen name the masked mobile number stands in for it, and is_set_uname is what
    // tells the two cases apart.
    return Reply::ok(QJsonObject{{"uname", user.name.isEmpty() ? mobile : user.name},
                                 {"real_name", user.realName},
                                 {"mobile", mobile},
                                 {"email", user.email},
                                 {"is_mobile_auth", flag(!user.mobile.isEmpty())},
                                 {"is_id_auth", flag(user.isVerified())},
                                 {"is_email_auth", flag(!user.email.isEmpty())},
                                 {"is_paypwd_mobile_set", flag(!user.payPassword.isEmpty())},
                                 {"is_binding_bank", flag(!user.cards.isEmpty())},
                                 {"is_set_sqa", flag(!user.securityQuestion.isEmpty())},
                                 {"is_set_uname", flag(!user.name.isEmpty())},
                                 {"safe_level", QString::number(safetyScore(user))},
                                 {"safe_level_label", safetyGrade(user)},
                                 {"ava", avatarJson(call.world, user)}});
}

Reply account(Call& call)
{
    const User& user = call.user();
    const Holdings holdings = call.world.holdingsOf(user);
    // The total leaves interest out: a balance of 1000, 5000 of principal still due and a debt of
    // 500 make 5500, whatever interest is to come.
    return Reply::ok(QJsonObject{{"safe_level_label", safetyGrade(user)},
                                 {"amount_view", grouped(user.balance)},
                                 {"money_invest", grouped(holdings.principalDue)},
                                 {"money_debt", grouped(user.debt)},
                                 {"totalAccount", grouped(user.balance + holdings.principalDue - user.debt)},
                                 {"will_profit_view", grouped(holdings.interestDue)},
                                 {"profit_view", grouped(holdings.interestEarned)},
                                 {"total_profit", grouped(holdings.interestDue + holdings.interestEarned)},
                                 {"current_month", QString::number(dayOf(call.world.now()).month())},
                                 {"will_repay_total_amont", grouped(holdings.dueThisMonth)},
                                 {"recharge_reward", "充值免手续费"}});
}

Reply verifyPayPassword(Call& call)
{
    checkPayPassword(call.user(), call.password("payPassword"));
    return Reply::ok(QJsonObject(), "验证成功");
}

/// The route of a forgotten password needs the session's note "payPasswordRoute", which its check leaves behind.
Reply setPayPassword(Call& call)
{
    User& user = call.user();
    const QString route = call.need("set_type");
    // "first" works only while no pay password is set, and "oldpasswd" demands the current one.
    // Any other route must equal the note in the session.
    if (route == "first" && !user.payPassword.isEmpty())
        throw Refusal{"您已设置过支付密码"};
    if (route == "oldpasswd")
        checkPayPassword(user, call.password("password_old"));
    else if (route != "first" && call.session.notes.value("payPasswordRoute") != route)
        throw Refusal{"请先完成身份验证"};
    user.payPassword = needNewPayPassword(call, "password", "password_repeat");
    // The note goes only after the new password has been stored, so a rejected form can be sent
    // again, while a finished reset cannot be repeated on the same note.
    call.session.notes.remove("payPasswordRoute");
    return Reply::ok(QJsonObject(), "支付密码设置成功");
}

// Constructing this object hands the routes over, and the handlers themselves stay private to the
// anonymous namespace.
const Paths paths([](Router& router) {
    router.get("User/userInfo", Access::SignedIn, userInfo);
    router.get("User/account", Access::SignedIn, account);
    router.post("PayPassword/checkPayPassword", Access::SignedIn, verifyPayPassword);
    router.post("PayPassword/setPassword", Access::SignedIn, setPayPassword);
});

} // namespace
} // namespace sandbox
