#include "platform/UserDefaults.h"

#include "platform/Files.h"

#include <QFile>
#include <QJsonDocument>

UserDefaults::UserDefaults(const QString& path)
    : m_path(path)
{
    m_writer.setMaxThreadCount(1);
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    m_values = document.object();
    if (document.isObject() || !QFile::exists(path))
        return;
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged" + QString::number(number);
    QFile::rename(path, aside);
    qInfo().noquote() << "The stored defaults were unreadable and have been moved to" << aside;
}

QStringList UserDefaults::texts(const QString& key) const
{
    return fromJson<QStringList>(value(key));
}

QDateTime UserDefaults::date(const QString& key) const
{
    return QDateTime::fromString(text(key), Qt::ISODateWithMs);
}

void UserDefaults::set(const QString& key, const QJsonValue& value)
{
    if (this->value(key) == value)
        return;
    m_values.insert(key, value);

    const std::lock_guard guard(m_lock);
    if (std::exchange(m_unwritten, m_values))
        return; // the write already queued takes this change along
    m_writer.start([this] {
        std::unique_lock taking(m_lock);
        const QJsonObject values = *std::exchange(m_unwritten, std::nullopt);
        taking.unlock();
        if (!writeFile(m_path, QJsonDocument(values).toJson()))
            qWarning().noquote() << "Cannot write" << m_path;
    });
}

void UserDefaults::setTexts(const QString& key, const QStringList& texts)
{
    set(key, QJsonArray::fromStringList(texts));
}

void UserDefaults::setDate(const QString& key, const QDateTime& date)
{
    set(key, date.toUTC().toString(Qt::ISODateWithMs));
}
