/*
 * Keeps the login in the system's keyring as one compact JSON object. The base class holds the
 * copy that callers read, so a change is visible at once while a job carries it to the keyring.
 */
#include "platform/Keychain.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qt6keychain/keychain.h>

namespace {

constexpr auto itemName = "com.zup.hp";

class SystemKeychain : public Keychain {
public:
    explicit SystemKeychain(const QString& key)
        : m_key(key)
    {
    }

    void load(Action done) override
    {
        auto* job = new QKeychain::ReadPasswordJob(itemName);
        // With `m_context` as receiver, the connection ends with this object, and a late answer
        // can't reach a dead `this`.
        QObject::connect(job, &QKeychain::Job::finished, &m_context, [this, job, done] {
            const QJsonObject item = QJsonDocument::fromJson(job->textData().toUtf8()).object();
            // A login set during the read is newer than the stored one and wins. The base method
            // is called so that loading writes nothing back.
            if (!m_wasSet)
                Keychain::setLogin({item["account"].toString(), item["password"].toString()});
            notify(done);
        });
        start(job);
    }

    void setLogin(const Login& login) override
    {
        Keychain::setLogin(login);
        m_wasSet = true;
        if (login.account.isEmpty() && login.password.isEmpty())
            return start(new QKeychain::DeletePasswordJob(itemName));
        auto* job = new QKeychain::WritePasswordJob(itemName);
        const QJsonObject item{{"account", login.account}, {"password", login.password}};
        job->setTextData(QJsonDocument(item).toJson(QJsonDocument::Compact));
        start(job);
    }

private:
    void start(QKeychain::Job* job) const
    {
        job->setKey(m_key);
        job->start();
    }

    QString m_key;
    bool m_wasSet = false;
    QObject m_context;
};

} // namespace

std::unique_ptr<Keychain> Keychain::system(const QString& key)
{
    return std::make_unique<SystemKeychain>(key);
}
