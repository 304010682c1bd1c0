/*
 * Decides whether a server's certificate chain and host are acceptable for a request. Settings
 * that contradict each other are refused first, then an invalid chain unless those are allowed;
 * after that either the host name or a pinned certificate decides.
 */
#include "core/network/ServerTrustPolicy.h"

#include "platform/Environment.h"

#include <QSslKey>

QString serviceHost()
{
    return QUrl(env().settings.baseUrl()).host();
}

bool ServerTrustPolicy::evaluateServerTrust(const QList<QSslCertificate>& chain, bool chainIsValid,
                                            const QString& host) const
{
    const bool isPinned = pinningMode != Pinning::None && !pinnedCertificates.isEmpty();
    if (!host.isEmpty() && allowInvalidCertificates && validatesDomainName && !isPinned) {
        qInfo("In order to validate a domain name for self signed certificates, you MUST use pinning.");
        return false;
    }
    if (!chainIsValid && !allowInvalidCertificates)
        return false;
    if (pinningMode == Pinning::None)
        return host == serviceHost();

    const auto matches = [this](const QSslCertificate& shown, const QSslCertificate& pinned) {
        // A public key still matches after the certificate is renewed with the same key.
        return pinningMode == Pinning::PublicKey ? shown.publicKey() == pinned.publicKey() : shown == pinned;
    };
    // Anyone can append a certificate to a chain that does not verify; only the server's own is proven then.
    const QList<QSslCertificate> proven = chainIsValid ? chain : chain.mid(0, 1);
    // One match is enough; with no pinned certificates nothing matches and the server is refused.
    return std::ranges::find_first_of(proven, pinnedCertificates, matches) != proven.end();
}
