#pragma once

#include <QByteArray>
#include <QString>

/// Empty when the file is missing.
QByteArray readFile(const QString& path);
/// Replaces the file in one step, readable by the user alone.
bool writeFile(const QString& path, const QByteArray& bytes);
/// Makes the folder and its parents, open to the user alone.
bool makePrivateFolder(const QString& path);
