#pragma once

#include <QJsonValue>
#include <QMap>
#include <QString>

// The banks that cards can belong to. Each function throws a Refusal for a code that it does not know.
namespace sandbox {

/// The entry of data/banks.json.
QJsonValue bankWith(const QString& code);
QString bankName(const QString& bankCode);
/// The names of a bank's branches in a city, by id.
QMap<QString, QString> branchesOf(const QString& bankCode, const QString& provinceCode, const QString& cityCode);

} // namespace sandbox
