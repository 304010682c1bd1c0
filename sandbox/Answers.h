#pragma once

#include "sandbox/Router.h"

#include <QJsonArray>

// The pieces of answers that several groups of paths share.
namespace sandbox {

/// The JSON of sandbox/data/<name>.json, with "{web}" and "{pictures}" filled in.
QJsonValue locatedData(const World& world, const QString& name);
/// The page sandbox/web/<name>.html with each "{{key}}" replaced by its value, which must be HTML already.
QString filledPage(const QString& name, const QMap<QString, QString>& values);

/// The full address of a picture of data/pictures.json, such as "gift.png".
QString pictureAddress(const World& world, const QString& fileName);
QJsonObject avatarJson(const World& world, const User& user);
/// Signs the session in and returns the data of a login answer.
QJsonObject signIn(Call& call, const User& user);
/// Whether the user, who may be null, has asked to be reminded of the project's opening.
QJsonObject reminderJson(const User* user, const Project& project);
/// The periods of a repayment plan, of which the first repaidCount have been paid.
QJsonArray periodsJson(const QList<Instalment>& plan, int repaidCount);

inline constexpr int loanAgreementId = 17;
/// An agreement of data/agreements.json as a page, about a project and an order where they are given.
QString agreementPage(int id, const Project* project = nullptr, const Order* order = nullptr);

} // namespace sandbox
