/*
 * Lets a signed-in user change the login password, pay password, security question, mobile number,
 * e-mail address and user name, and reports which of them are set. Where a change takes several
 * requests, a check writes its note through pass(), and a later handler demands it through
 * checkPassed() and removes it once its own checks have succeeded. Refusals are thrown, so a
 * request that is refused ends there and keeps the note for another try. SMS codes are bound to a
 * purpose and a number, which have to agree between sending and checking.
 */
#include "sandbox/Checks.h"

#include <QJsonArray>
#include <QRegularExpression>

// Changing what protects and identifies an account. A step that has been passed leaves a note in the session, which
// the last step uses up.
namespace sandbox {
namespace {

const QString payCodePassed = "payCodePassed";
const QString oldQuestionPassed = "oldQuestionPassed";
const QString oldMobilePassed = "oldMobilePassed";
const QString oldEmailPassed = "oldEmailPassed";

Reply done(const QString& message)
{
    return Reply::ok(QJsonObject(), message);
}

// Most steps only need the note to exist, so its value defaults to "1". The two pay password
// checks store the route taken instead. Passing a step again overwrites its note.
Reply pass(Call& call, const QString& step, const QString& value = "1")
{
    call.session.notes[step] = value;
    return done("验证成功");
}

// Looks only for the note's presence and does not use it up, so one note can serve several
// requests: oldMobilePassed covers both sending the new number's code and setting that number. The
// handler that finishes the change has to remove it.
void checkPassed(const Call& call, const QString& step)
{
    if (!call.session.notes.contains(step))
        throw Refusal{"请先完成上一步验证"};
}

/// A field with a value of this form that no account is known by.
QString needUnused(const Call& call, const QString& field, const QString& form, const QString& what)
{
    const QString value = call.need(field);
    // Anchoring makes the form cover the whole value. Unanchored, a name with a forbidden
    // character would pass on the part before it.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(form)).match(value).hasMatch())
        throw Refusal{what + "格式不正确"};
    // There is no exception for the caller, so a value that leads to the caller's own account is
    // refused as well.
    if (call.world.findUser(value))
        throw Refusal{"该" + what + "已被使用"};
    return value;
}

// The purpose must be the one later given to checkSmsCode(): "payPassword", "oldMobile" or
// "newMobile".
Reply sendCode(Call& call, const QString& purpose, const QString& mobile)
{
    sendSmsCode(call, purpose, mobile);
    return done("动态码已发送");
}

Reply authStatus(Call& call)
{
    const User& user = call.user();
    // Investing takes a verified identity and a pay password, but no bank card. "is_all" adds the
    // security question and the e-mail address, and does not ask for a card either.
    const bool canInvest = user.isVerified() && !user.payPassword.isEmpty();
    return Reply::ok(
        QJsonObject{{"is_id_auth", flag(user.isVerified())},
                    {"is_binding_bank", flag(!user.cards.isEmpty())},
                    {"is_paypwd_mobile_set", flag(!user.payPassword.isEmpty())},
                    {"is_set_sqa", flag(!user.securityQuestion.isEmpty())},
                    {"is_email_auth", flag(!user.email.isEmpty())},
                    {"is_could_invest", flag(canInvest)},
                    {"is_all", flag(canInvest && !user.securityQuestion.isEmpty() && !user.email.isEmpty())}});
}

// Passwords

void checkLoginPassword(const Call& call, const QString& field)
{
    // The field is a parameter because updatePwd() reads the password from "oldPwd" and
    // checkOldEmail() from "pwd".
    if (call.password(field) != call.user().password)
        throw Refusal{"登录密码错误"};
}

Reply updatePwd(Call& call)
{
    // The old password comes first: a wrong one throws before the new one is looked at or stored.
    checkLoginPassword(call, "oldPwd");
    call.user().password = needNewPassword(call, "pwd1", "pwd2");
    return done("登录密码修改成功");
}

Reply updatePayPwd(Call& call)
{
    checkPayPassword(call.user(), call.password("oldPwd"));
    call.user().payPassword = needNewPayPassword(call, "pwd1", "pwd2");
    return done("支付密码修改成功");
}

// The security question. Its number is its place in the list, from 1.

QStringList questions()
{
    return data("securityQuestions").toVariant().toStringList();
}

QJsonObject questionJson(const QString& question)
{
    // The question at index 2 gets "3", and setQuestion() subtracts the 1 again. A question that
    // is no longer in the list has index -1 and gets "0". Users store the text, so reordering the
    // list changes the numbers but not what they chose.
    return {{"code_no", QString::number(questions().indexOf(question) + 1)}, {"code_name", question}};
}

Reply questionList(Call&)
{
    QJsonArray list;
    for (const QString& question : questions())
        list << questionJson(question);
    return Reply::ok(list);
}

QJsonObject needOwnQuestion(const Call& call)
{
    if (call.user().securityQuestion.isEmpty())
        throw Refusal{"您尚未设置安全保护问题"};
    return questionJson(call.user().securityQuestion);
}

void checkAnswer(const Call& call)
{
    // Number and answer share one message, so the reply does not tell which was wrong. The answer
    // is compared exactly, including upper and lower case.
    if (call.need("sqa_key") != needOwnQuestion(call).value("code_no").toString()
        || call.need("sqa_value") != call.user().securityAnswer)
        throw Refusal{"安全保护问题或答案错误"};
}

Reply checkOldQuestion(Call& call)
{
    checkAnswer(call);
    return pass(call, oldQuestionPassed);
}

Reply setQuestion(Call& call)
{
    // The first question can be set freely. Replacing one takes the note from checkOldQuestion().
    User& user = call.user();
    if (!user.securityQuestion.isEmpty())
        checkPassed(call, oldQuestionPassed);
    // "3" becomes index 2. Text that is no number converts to 0 and so to index -1, where value()
    // returns an empty string, as it does past the end of the list. Both end in the refusal below.
    const QString question = questions().value(call.need("sqa_key").toInt() - 1);
    if (question.isEmpty())
        throw Refusal{"问题不存在"};
    user.securityAnswer = call.need("sqa_value");
    user.securityQuestion = question;
    call.session.notes.remove(oldQuestionPassed);
    return done("安全保护问题设置成功");
}

// A forgotten pay password

Reply checkPayCode(Call& call)
{
    // The code is checked against the number in the account, not one from the request, just as the
    // route that sends it uses the account's number.
    checkSmsCode(call, "payPassword", call.user().mobile, call.need("code"));
    return pass(call, payCodePassed);
}

// One of two alternatives after the SMS code; checkPayQuestion() is the other. Either uses up the
// code's note, and the value left under "payPasswordRoute" tells which was taken.
Reply checkPayIdentity(Call& call)
{
    checkPassed(call, payCodePassed);
    if (call.need("real_name") != call.user().realName || call.need("person_id") != call.user().identityNo)
        throw Refusal{"姓名或身份证号码错误"};
    // Removed after the comparison, so a mistyped name can be corrected without a new code.
    call.session.notes.remove(payCodePassed);
    return pass(call, "payPasswordRoute", "identity");
}

Reply checkPayQuestion(Call& call)
{
    checkPassed(call, payCodePassed);
    checkAnswer(call);
    call.session.notes.remove(payCodePassed);
    return pass(call, "payPasswordRoute", "sqa");
}

// The mobile number

QString needOwnMobile(const Call& call)
{
    if (call.need("mobile") != call.user().mobile)
        throw Refusal{"与当前绑定的手机号码不符"};
    return call.user().mobile;
}

/// A user who has a number must have proved it.
QString needNewMobile(const Call& call)
{
    if (!call.user().mobile.isEmpty())
        checkPassed(call, oldMobilePassed);
    checkMobileNumber(call.need("mobile"));
    // The form is already settled by checkMobileNumber(), so ".*" leaves only the test that the
    // number is unused.
    return needUnused(call, "mobile", ".*", "手机号码");
}

Reply sendNewMobileCode(Call& call)
{
    return sendCode(call, "newMobile", needNewMobile(call));
}

Reply checkOldMobile(Call& call)
{
    checkSmsCode(call, "oldMobile", needOwnMobile(call), call.need("code"));
    return pass(call, oldMobilePassed);
}

Reply setMobile(Call& call)
{
    // Checked again although sendNewMobileCode() did so, because the number may have been taken
    // since, or another one sent. The code must then belong to this same number.
    const QString mobile = needNewMobile(call);
    checkSmsCode(call, "newMobile", mobile, call.need("code"));
    call.user().mobile = mobile;
    call.session.notes.remove(oldMobilePassed);
    return done("手机号码绑定成功");
}

// The e-mail address and the user name

Reply checkOldEmail(Call& call)
{
    if (call.need("email") != call.user().email)
        throw Refusal{"与当前绑定的邮箱不符"};
    checkLoginPassword(call, "pwd");
    return pass(call, oldEmailPassed);
}

// The first address and a replacement share this handler. The routes name the field differently,
// and only a replacement needs the note.
Reply setEmail(Call& call, const QString& field)
{
    if (!call.user().email.isEmpty())
        checkPassed(call, oldEmailPassed);
    call.user().email = needUnused(call, field, R"([^@\s]+@[^@\s]+\.[^@\s]+)", "邮箱");
    call.session.notes.remove(oldEmailPassed);
    return done("邮箱认证成功");
}

// Kept in the world rather than the session, so signing in again does not allow a second change.
struct RenamedUsers {
    QStringList uids;
};

Reply editUname(Call& call)
{
    QStringList& renamed = call.world.state<RenamedUsers>().uids;
    if (renamed.contains(call.user().uid))
        throw Refusal{"用户名只能修改一次"};
    // A letter, then 1 to 19 letters, digits or underscores: 2 to 20 characters in all. The
    // leading letter keeps a name from looking like a mobile number.
    call.user().name = needUnused(call, "username", R"(\p{L}[\p{L}0-9_]{1,19})", "用户名");
    // Recorded after the name has been accepted, so a refused name does not use up the only
    // change.
    renamed << call.user().uid;
    return done("用户名修改成功");
}

const Paths paths([](Router& router) {
    constexpr Access user = Access::SignedIn;
    router.get("Auth/authStatus", user, authStatus);
    router.post("User/updatePwd", user, updatePwd);
    router.post("User/updatePayPwd", user, updatePayPwd);

    router.get("User/get_sqa_list", user, questionList);
    router.get("User/set_sqa_check", user, checkOldQuestion);
    router.get("User/set_sqa", user, setQuestion);

    router.get("PayPassword/getMobileCode", user,
               [](Call& call) { return sendCode(call, "payPassword", call.user().mobile); });
    router.post("PayPassword/checkMobileCode", user, checkPayCode);
    router.post("PayPassword/checkIdentity", user, checkPayIdentity);
    router.get("PayPassword/getUserSqa", user, [](Call& call) { return Reply::ok(needOwnQuestion(call)); });
    router.post("PayPassword/checkSQA", user, checkPayQuestion);

    router.get("User/sendMobileAuthCode", user, sendNewMobileCode);
    router.post("User/mobileAuth", user, setMobile);
    router.get("User/sendCheckOldMobileCode", user,
               [](Call& call) { return sendCode(call, "oldMobile", needOwnMobile(call)); });
    router.post("User/editMobile1", user, checkOldMobile);
    router.get("User/sendEditMobileCode", user, sendNewMobileCode);
    router.post("User/editMobile2", user, setMobile);

    router.post("Auth/authMail", user, [](Call& call) { return setEmail(call, "mail"); });
    router.post("User/editEmail1", user, checkOldEmail);
    router.post("User/editemail2", user, [](Call& call) { return setEmail(call, "email"); });
    router.post("User/editUname", user, editUname);
});

} // namespace
} // namespace sandbox
