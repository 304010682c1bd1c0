/*
 * Validates the fields of a call and the state of its user, and throws a Refusal with the message
 * to show at the first thing that fails. Captchas and SMS codes work in pairs of functions: one
 * leaves a note in the session and the other compares the entry with it, so both calls must belong
 * to the same session. The latest of each is also kept in the world.
 */
#include "sandbox/Checks.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace sandbox {
namespace {

QString randomText(const QString& alphabet, int length)
{
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
    return text;
}

QString smsNote(const QString& purpose, const QString& mobile)
{
    // Purpose and number are part of the key, so a code sent for one purpose or number does not
    // serve for another.
    return "sms " + purpose + ' ' + mobile;
}

} // namespace

Fen needAmount(const Call& call, const QString& field)
{
    // Text that is no amount counts as 0 and is refused along with zero and negative amounts.
    const Fen amount = parseYuan(call.need(field)).value_or(0);
    if (amount <= 0)
        throw Refusal{"请输入正确的金额"};
    return amount;
}

Project& needProject(const Call& call, const QString& field)
{
    Project* project = call.world.findProject(call.need(field));
    if (!project)
        throw Refusal{"项目不存在"};
    return *project;
}

Order& needOrder(const Call& call, const QString& field)
{
    Order* order = call.world.findOrder(call.need(field));
    // Somebody else's order gets the same answer as one that does not exist.
    if (!order || order->uid != call.user().uid)
        throw Refusal{"订单不存在"};
    return *order;
}

QString needNewPassword(const Call& call, const QString& field, const QString& repeatField)
{
    const QString password = call.password(field);
    if (password.size() < 6 || password.size() > 16)
        throw Refusal{"登录密码须为6-16位"};
    if (password != call.password(repeatField))
        throw Refusal{"两次输入的密码不一致"};
    return password;
}

void checkMobileNumber(const QString& mobile)
{
    // The anchors \A and \z demand that the whole text match; "$" would let a trailing line break
    // through.
    static const QRegularExpression form(R"(\A1[3-9][0-9]{9}\z)");
    if (!form.match(mobile).hasMatch())
        throw Refusal{"请输入正确的手机号码"};
}

void checkVerified(const User& user)
{
    if (!user.isVerified())
        throw Refusal{"请先完成实名认证"};
}

void checkHasPayPassword(const User& user)
{
    // The app recognises this refusal by the words "手机支付密码".
    if (user.payPassword.isEmpty())
        throw Refusal{"请先设置手机支付密码"};
}

void checkPayPassword(const User& user, const QString& clearText)
{
    // Must come first: an unset pay password is empty, and an empty entry would equal it.
    checkHasPayPassword(user);
    if (clearText != user.payPassword)
        throw Refusal{"支付密码错误"};
}

QString needNewPayPassword(const Call& call, const QString& field, const QString& repeatField)
{
    static const QRegularExpression sixDigits(R"(\A[0-9]{6}\z)");
    const QString password = call.password(field);
    if (!sixDigits.match(password).hasMatch())
        throw Refusal{"支付密码必须是6位数字"};
    if (password != call.password(repeatField))
        throw Refusal{"两次输入的密码不一致"};
    return password;
}

QString issueCaptcha(Call& call)
{
    // The alphabet leaves out characters that are easily confused, such as 0 and O. It has no
    // small letters, which checkCaptcha() relies on when it turns the entry into capitals.
    return call.world.lastCaptcha = call.session.notes["captcha"] = randomText("ACDEFHKMNPRTWXY34679", 4);
}

void checkCaptcha(const Call& call, const QString& field)
{
    // Without this check an empty entry would match the empty value of a session that has no
    // captcha.
    if (call.request[field].isEmpty())
        throw Refusal{"请输入图形验证码"};
    if (call.request[field].toUpper() != call.session.notes.value("captcha"))
        throw Refusal{"图形验证码错误"};
}

void sendSmsCode(Call& call, const QString& purpose, const QString& mobile)
{
    const QString code = call.world.lastSmsCode = randomText("0123456789", 6);
    // The note holds the code and the time in seconds, as in "042137 1700000000". Sending again
    // for the same purpose and number replaces it, so just the latest code counts.
    call.session.notes[smsNote(purpose, mobile)] = code + ' ' + QString::number(call.world.now().toSecsSinceEpoch());
    call.world.announce(QString("SMS code for %1: %2").arg(mobile, code));
}

void checkSmsCode(Call& call, const QString& purpose, const QString& mobile, const QString& code)
{
    const QString note = call.session.notes.value(smsNote(purpose, mobile));
    if (note.isEmpty())
        throw Refusal{"请先获取动态码"};
    // A code is still good at exactly 600 seconds and expired at 601.
    if (call.world.now().toSecsSinceEpoch() - note.section(' ', 1).toLongLong() > 600)
        throw Refusal{"动态码已过期，请重新获取"};
    if (code != note.section(' ', 0, 0))
        throw Refusal{"动态码错误"};
    // Reached only by the right code, which is thereby used up; after a wrong entry the note
    // stays.
    call.session.notes.remove(smsNote(purpose, mobile));
}

} // namespace sandbox
