/*
 * Small helpers for files and folders that tell of a failure by their result alone: empty bytes or
 * false.
 */
#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The permissions are narrowed before any byte is written, and a failed step leaves the old
    // file in place.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit();
}

bool makePrivateFolder(const QString& path)
{
    // A folder that exists keeps its permissions.
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
