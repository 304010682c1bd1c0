#include "core/web/WebCookies.h"

#include "platform/Environment.h"
#include "platform/HttpClient.h"

namespace {

constexpr auto sessionName = "PHPSESSID";

CookieStore& store()
{
    return env().http->cookies();
}

QNetworkCookie cookieFor(const QUrl& host, const QByteArray& name, const QByteArray& value)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(host.host());
    cookie.setPath("/");
    return cookie;
}

bool create(const QUrl& host, const QByteArray& name, const QByteArray& value)
{
    return !store().find(host, name) && store().insertCookie(cookieFor(host, name, value));
}

bool remove(const QUrl& host, const QByteArray& name)
{
    const std::optional<QNetworkCookie> cookie = store().find(host, name);
    return cookie && store().deleteCookie(*cookie);
}

/// Keeps the web hosts' copies of the session equal to the service's, so that none outlives a log-out.
class SessionMirror : public QObject {
public:
    SessionMirror()
    {
        store().observe(this, [this](const QNetworkCookie& cookie, bool) {
            if (cookie.name() == sessionName && session() != m_copied)
                update();
        });
    }

    void copyTo(const QUrl& host)
    {
        if (!m_hosts.contains(host))
            m_hosts << host;
        update();
    }

private:
    static QByteArray sessionAt(const QUrl& host)
    {
        return store().find(host, sessionName).value_or(QNetworkCookie()).value();
    }
    static QByteArray session() { return sessionAt(env().settings.baseUrl() + "/Mobile2/"); }

    void update()
    {
        if (std::exchange(m_isUpdating, true))
            return;
        const QByteArray old = std::exchange(m_copied, session());
        for (const QUrl& host : std::as_const(m_hosts)) {
            const QByteArray held = sessionAt(host);
            // A session that the web host gave a guest is none of ours.
            if (held == m_copied || (m_copied.isEmpty() && held != old))
                continue;
            remove(host, sessionName);
            QNetworkCookie copy = cookieFor(host, sessionName, m_copied);
            copy.setSecure(host.scheme() == "https");
            if (!m_copied.isEmpty())
                store().insertCookie(copy);
        }
        m_isUpdating = false;
    }

    QList<QUrl> m_hosts;
    QByteArray m_copied;
    bool m_isUpdating = false;
};

} // namespace

bool WebCookies::prepare(const QUrl& webHost, bool showsHeader)
{
    env().shared<SessionMirror>().copyTo(webHost);
    bool changed = create(webHost, "QLXApp", "velmora");
    changed |= create(webHost, "QLXClient", "ios");
    changed |= showsHeader ? create(webHost, "QLXHeader", "showHead") : remove(webHost, "QLXHeader");
    return changed;
}
