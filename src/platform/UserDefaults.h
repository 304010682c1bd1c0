#pragma once

#include "platform/Json.h"

#include <QDateTime>
#include <QThreadPool>

#include <mutex>

/// The user's state between runs: one JSON file, replaced atomically in the background after every change.
class UserDefaults {
public:
    /// A damaged file is moved to "<path>.damaged" and the defaults start empty.
    explicit UserDefaults(const QString& path);

    bool contains(const QString& key) const { return m_values.contains(key); }
    QJsonValue value(const QString& key) const { return m_values[key]; }
    Text text(const QString& key) const { return Text::from(value(key)); }
    /// True for true, a number other than 0 and a text such as "1".
    bool flag(const QString& key) const { return text(key).boolean(); }
    QStringList texts(const QString& key) const;
    QDateTime date(const QString& key) const;

    void set(const QString& key, const QJsonValue& value);
    void setTexts(const QString& key, const QStringList& texts);
    void setDate(const QString& key, const QDateTime& date);
    void remove(const QString& key) { set(key, QJsonValue::Undefined); }

    /// Waits until every change is on disk.
    void flush() { m_writer.waitForDone(); }

private:
    QString m_path;
    QJsonObject m_values;
    std::mutex m_lock;
    std::optional<QJsonObject> m_unwritten;
    QThreadPool m_writer; // last, so that it finishes before the rest goes
};
