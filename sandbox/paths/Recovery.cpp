/*
 * Leads a visitor who isn't signed in through a password reset: a text code, then a check of
 * identity if the account has something to check, then the new password. Each step leaves its
 * result in the session notes, where the next one looks for it. The order is therefore
 * checkMobile(), one of the three checks that end in judge(), and setPassword().
 */
#include "sandbox/Checks.h"

// A forgotten login password. The session remembers whose number was proved, and which identity check was passed.
namespace sandbox {
namespace {

const QString codePurpose = "recovery";
const QString provedUser = "recovery user";
const QString passedCheck = "recovery check";

User& needAccount(const Call& call)
{
    const QString mobile = call.request["mobile"];
    checkMobileNumber(mobile);
    User* user = call.world.findUser(mobile);
    if (!user)
        throw Refusal{"该手机号尚未注册"};
    return *user;
}

// Only checkMobile() writes this note, always with the uid of a user it has found. The user is
// expected to exist still, as the result is used without a test.
User& needProvedUser(const Call& call)
{
    if (!call.session.notes.contains(provedUser))
        throw Refusal{"请先验证手机号"};
    return *call.world.findUser(call.session.notes.value(provedUser));
}

QString questionCode(const User& user)
{
    if (user.securityQuestion.isEmpty())
        throw Refusal{"您尚未设置安保问题"};
    // The code is computed from the question's text and stored nowhere. checkSQA() computes it
    // again to see that the answer belongs to this question.
    return QString::number(qChecksum(user.securityQuestion.toUtf8()));
}

bool hasIdentityNo(const Call& call, const User& user)
{
    // Only the input is put in upper case, so the stored number has to be in upper case already: a
    // typed "x" at the end matches a stored "X".
    return call.need("person_id").toUpper() == user.identityNo;
}

// Notes the name of the check, not just that one was passed, because setPassword() compares it
// with "set_type". A failure leaves the notes untouched.
Reply judge(Call& call, const QString& check, bool isPassed, const QString& refusal)
{
    if (!isPassed)
        return Reply::refused(refusal);
    call.session.notes[passedCheck] = check;
    return Reply::ok(QJsonObject(), "验证通过");
}

Reply getMobileCode(Call& call)
{
    checkCaptcha(call);
    sendSmsCode(call, codePurpose, needAccount(call).mobile);
    return Reply::ok(QJsonObject(), "动态码已发送");
}

Reply checkMobile(Call& call)
{
    const User& user = needAccount(call);
    checkSmsCode(call, codePurpose, user.mobile, call.need("code"));
    const bool hasQuestion = !user.securityQuestion.isEmpty();
    const bool hasCard = !user.cards.isEmpty();
    call.session.notes[provedUser] = user.uid;
    // An account with no verified identity, question or card has nothing further to check and gets
    // "direct" at once. Otherwise the empty text wipes out a check passed earlier in the session,
    // perhaps for another account.
    call.session.notes[passedCheck] = user.isVerified() || hasQuestion || hasCard ? "" : "direct";
    return Reply::ok(
        QJsonObject{{"is_id_auth", user.isVerified()}, {"is_sqa", hasQuestion}, {"is_binding_bank", hasCard}});
}

Reply checkIdentity(Call& call)
{
    const User& user = needProvedUser(call);
    return judge(call, "identity", call.need("real_name") == user.realName && hasIdentityNo(call, user),
                 "姓名或身份证号码不正确");
}

Reply checkBank(Call& call)
{
    const User& user = needProvedUser(call);
    const bool isBound = std::ranges::count(user.cards, call.need("account_no"), &BankCard::number) > 0;
    return judge(call, "bank", isBound && hasIdentityNo(call, user), "银行卡号或证件号码不正确");
}

Reply getUserSqa(Call& call)
{
    const User& user = needProvedUser(call);
    return Reply::ok(QJsonObject{{"code_no", questionCode(user)}, {"code_name", user.securityQuestion}});
}

Reply checkSQA(Call& call)
{
    const User& user = needProvedUser(call);
    return judge(call, "sqa",
                 call.need("sqa_key") == questionCode(user) && call.need("sqa_value") == user.securityAnswer,
                 "安保问题答案不正确");
}

Reply setPassword(Call& call)
{
    User& user = needProvedUser(call);
    if (call.need("set_type") != call.session.notes.value(passedCheck))
        return Reply::refused("请先完成身份验证");
    user.password = needNewPassword(call);
    // Further steps now ask for the mobile number to be proved again. The passed check stays noted
    // until checkMobile() overwrites it.
    call.session.notes.remove(provedUser);
    return Reply::ok(QJsonObject(), "登录密码重置成功");
}

const Paths paths([](Router& router) {
    router.post("Password/getMobileCode", Access::Anyone, getMobileCode);
    router.post("Password/checkMobile", Access::Anyone, checkMobile);
    router.post("Password/checkIdentity", Access::Anyone, checkIdentity);
    router.post("Password/checkBank", Access::Anyone, checkBank);
    router.post("Password/getUserSqa", Access::Anyone, getUserSqa);
    router.post("Password/checkSQA", Access::Anyone, checkSQA);
    router.post("Password/setPassword", Access::Anyone, setPassword);
});

} // namespace
} // namespace sandbox
