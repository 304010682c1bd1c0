#pragma once

#include <QList>
#include <QSslCertificate>

/// Which HTTPS servers the service's requests may go to. The app uses the defaults: a valid chain, and exactly the
/// service's host.
struct ServerTrustPolicy {
    enum class Pinning { None, PublicKey, Certificate };

    /// `chainIsValid` is the TLS library's verdict on the chain for this host.
    bool evaluateServerTrust(const QList<QSslCertificate>& chain, bool chainIsValid, const QString& host) const;

    Pinning pinningMode = Pinning::None;
    QList<QSslCertificate> pinnedCertificates;
    bool allowInvalidCertificates = false;
    bool validatesDomainName = true;
};

/// The host of the service's base URL, without its port.
QString serviceHost();
