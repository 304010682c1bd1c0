#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

#include <stdexcept>

/// Why the app cannot start, in one line for the person who started it.
struct StartError : std::runtime_error {
    explicit StartError(const QString& line)
        : std::runtime_error(line.toStdString())
    {
    }
};

/// The configuration: resources/defaults.ini with the user's file laid over it. A key is "section/name".
class Settings {
public:
    /// Throws a StartError for an unreadable file, a line that is no INI, or a bad address.
    static Settings load(const QString& userFile);

    /// A key that the defaults lack logs a warning.
    QString value(const QString& key) const;
    void set(const QString& key, const QString& value) { m_values[key] = value; }

    /// The service's origin, without a final slash.
    QString baseUrl() const;
    /// The mobile web site, without a final slash.
    QString webUrl() const;

private:
    void read(const QString& path);

    QMap<QString, QString> m_values;
};
