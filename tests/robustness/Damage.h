#pragma once

#include "sandbox/Http.h"

#include <QSet>

/// One way in which an answer goes wrong.
struct Damage {
    QString name;
    std::function<void(sandbox::Reply&)> apply;
    /// The answer comes after the screen has closed.
    bool isLate = false;
};

/// What can happen to any answer, whatever it holds.
QList<Damage> damagesToTheWhole();

/// What can happen to the fields of these answers, leaving out those in `known`, to which the rest are added. The rows
/// of a list count as one shape and suffer alike.
///
/// Every field is missing, null, of another scalar type and of another shape, together with the plain fields beside it.
/// It also suffers one of the four alone; with SWEEP_EVERYTHING set, each of them.
QList<Damage> damagesToFields(const QList<QJsonObject>& envelopes, QSet<QString>& known);
