/*
 * Changes to the cookies pass through two overrides that tell the observers; a cookie identical to
 * a held one is accepted without a report.
 */
#include "platform/CookieStore.h"

#include "platform/Listener.h"

bool CookieStore::insertCookie(const QNetworkCookie& cookie)
{
    if (allCookies().contains(cookie))
        return true;
    // Qt first removes a cookie of the same name, domain and path through the virtual
    // `deleteCookie`, which reports it. With an expired cookie it stops there and returns false.
    const bool inserted = QNetworkCookieJar::insertCookie(cookie);
    if (inserted)
        report(cookie, true);
    return inserted;
}

bool CookieStore::deleteCookie(const QNetworkCookie& cookie)
{
    for (const QNetworkCookie& held : allCookies()) {
        if (held.hasSameIdentifier(cookie) && QNetworkCookieJar::deleteCookie(held)) {
            // Reports the held cookie, as the argument may carry another value.
            report(held, false);
            return true;
        }
    }
    return false;
}

std::optional<QNetworkCookie> CookieStore::find(const QUrl& url, const QByteArray& name) const
{
    for (const QNetworkCookie& cookie : cookiesForUrl(url)) {
        if (cookie.name() == name)
            return cookie;
    }
    return {};
}

void CookieStore::observe(QObject* owner, Observer observer)
{
    m_observers << tiedTo(owner, std::move(observer));
}

void CookieStore::report(const QNetworkCookie& cookie, bool wasAdded)
{
    // Goes through a copy, since an observer may add another.
    for (const Observer& observer : QList(m_observers))
        observer(cookie, wasAdded);
}
