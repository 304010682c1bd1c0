#pragma once

#include <QNetworkCookie>
#include <QNetworkCookieJar>

#include <functional>

/// The one cookie store of the HTTP client and the web views. It lives in memory.
class CookieStore : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::allCookies;

    bool insertCookie(const QNetworkCookie& cookie) override;
    bool deleteCookie(const QNetworkCookie& cookie) override;
    /// The first cookie of this name that a request to the address would carry.
    std::optional<QNetworkCookie> find(const QUrl& url, const QByteArray& name) const;

    using Observer = std::function<void(const QNetworkCookie& cookie, bool wasAdded)>;
    /// Reports every change until the owner is gone. A replaced cookie is reported as removed first.
    void observe(QObject* owner, Observer observer);

private:
    void report(const QNetworkCookie& cookie, bool wasAdded);

    QList<Observer> m_observers;
};
