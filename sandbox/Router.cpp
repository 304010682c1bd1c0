/*
 * Finds the handler for a request and runs it once the request has passed the general checks.
 * Registered paths go through pathOf(), so they must be looked up in the same form. Handlers use
 * Call to fetch what they need; its checks throw a Refusal, which handle() turns into an ordinary
 * reply.
 */
#include "sandbox/Router.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

namespace sandbox {

std::optional<QString> decryptPassword(const QString& framed)
{
    if (framed.size() < 2 || !framed.startsWith(u'䷬') || !framed.endsWith(u'䷙'))
        return {};
    // Strict decoding rejects a stray character instead of skipping it.
    const auto cipher = QByteArray::fromBase64Encoding(framed.mid(1, framed.size() - 2).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!cipher)
        return {};

    const QByteArray phrase = data("service")["pass_phrase"].toString().toUtf8();
    // SHA-256 gives the 32 bytes that an AES-256 key needs, whatever the phrase's length.
    const QByteArray key = QCryptographicHash::hash(phrase, QCryptographicHash::Sha256);
    const auto bytes = [](const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.data()); };
    const unsigned char zeros[16] = {};
    // Leaves room for one more block than the input, as OpenSSL asks of a decryption buffer.
    std::vector<unsigned char> clear(cipher.decoded.size() + 16);
    int size = 0;
    int rest = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // The final step checks the padding and fails if the input was empty or not in whole blocks.
    // It writes behind the first size bytes, so the text is size + rest long.
    if (!EVP_DecryptInit_ex(aes.get(), EVP_aes_256_cbc(), nullptr, bytes(key), zeros)
        || !EVP_DecryptUpdate(aes.get(), clear.data(), &size, bytes(cipher.decoded), int(cipher.decoded.size()))
        || !EVP_DecryptFinal_ex(aes.get(), clear.data() + size, &rest))
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(clear.data()), size + rest);
}

User& Call::user() const
{
    // Handlers open to anyone may call this too, so an empty or unknown uid is refused here as
    // well.
    User* user = world.findUser(session.uid);
    if (!user)
        throw Refusal{"请先登录"};
    return *user;
}

QString Call::need(const QString& field) const
{
    if (request[field].isEmpty())
        throw Refusal{"缺少参数: " + field};
    return request[field];
}

QString Call::password(const QString& field) const
{
    const auto clear = decryptPassword(need(field));
    if (!clear)
        throw Refusal{"密码格式错误"};
    return *clear;
}

void Router::get(const QString& action, Access access, Handler handler)
{
    add(action, {"GET", access, std::move(handler)});
}

void Router::post(const QString& action, Access access, Handler handler)
{
    add(action, {"POST", access, std::move(handler)});
}

void Router::getOrPost(const QString& action, Access access, Handler handler)
{
    add(action, {{}, access, std::move(handler)});
}

void Router::page(const QString& path, Handler handler)
{
    add(path, {{}, Access::Anyone, std::move(handler)});
}

void Router::add(const QString& path, Entry entry)
{
    // emplace() keeps an existing entry, so a second registration stops the program. The method is
    // not part of the key; an action served both ways needs getOrPost().
    if (!m_entries.emplace(pathOf(path), std::move(entry)).second)
        qFatal("The sandbox serves %s twice", qPrintable(path));
}

const Router::Entry* Router::find(const QString& path) const
{
    if (const auto exact = m_entries.find(path); exact != m_entries.end())
        return &exact->second;
    for (QString prefix = path; !prefix.isEmpty(); prefix.chop(1)) {
        if (const auto wide = m_entries.find(prefix + '*'); wide != m_entries.end())
            return &wide->second;
    }
    return nullptr;
}

Reply Router::handle(Call& call) const
{
    const QString& path = call.request.path;
    const Entry* entry = find(path);
    // Actions exist only over TLS; on the plain port they look like unknown paths.
    if (!entry || (path.startsWith("/Mobile2/") && !call.request.isSecure))
        return {.status = 404, .contentType = "text/plain", .body = "Not found"};
    if (!entry->method.isEmpty() && entry->method != call.request.method)
        return Reply::refused("请求方式错误");
    if (entry->access == Access::SignedIn && call.session.uid.isEmpty())
        return Reply::signedOut();
    // Requests turned away above do not run the chores.
    for (const auto& chore : m_chores)
        chore(call.world);
    try {
        return entry->handler(call);
    } catch (const Refusal& refusal) {
        return Reply::refused(refusal.message);
    }
}

QString Router::pathOf(QString path)
{
    if (!path.startsWith('/'))
        path.prepend("/Mobile2/");
    // The length check keeps the root path "/" intact.
    while (path.size() > 1 && (path.endsWith('/') || path.endsWith('?')))
        path.chop(1);
    return path;
}

Router& Router::shared()
{
    // Built on first use, so the static Paths objects can register before main() in whatever order
    // they are initialised.
    static Router router;
    return router;
}

} // namespace sandbox
