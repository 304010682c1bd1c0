#pragma once

#include <QSslConfiguration>
#include <QStringList>

namespace sandbox {

/// The sandbox's certificate authority. It is made at first use and kept in a folder.
class Authority {
public:
    /// Throws std::runtime_error when the folder cannot be written.
    explicit Authority(const QString& folder);

    /// The certificate that a client must trust.
    QString certificateFile() const { return m_folder + "/ca.pem"; }
    /// A server configuration with a new certificate for these host names and addresses.
    QSslConfiguration issue(const QStringList& hosts) const;

private:
    QString m_folder;
    QByteArray m_certificate;
    QByteArray m_key;
};

} // namespace sandbox
