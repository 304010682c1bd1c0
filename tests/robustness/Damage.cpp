/*
 * Builds the ways of spoiling a reply, either as a whole or field by field. Sample envelopes are
 * surveyed for the places of their fields, and each new place yields damages that hold the place
 * and the harm. When a damage is applied, it parses the body, follows the place down, replaces
 * what it finds and writes the envelope back. The caller's set of known names links the calls, so
 * a field met before isn't damaged again.
 */
#include "robustness/Damage.h"

#include <QJsonArray>
#include <QJsonDocument>

using sandbox::Reply;

namespace {

/// The keys that lead to a field.
using Place = QStringList;
// Stands in a place for all rows of a list. An object key of the same name isn't mistaken for it,
// as the value must also be an array.
const QString everyRow = "[]";

struct Harm {
    const char* name;
    QJsonValue (*to)(const QJsonValue&);
};

const Harm harms[] = {
    {"missing", [](const QJsonValue&) { return QJsonValue(QJsonValue::Undefined); }},
    {"null", [](const QJsonValue&) { return QJsonValue(); }},
    {"of another type", [](const QJsonValue& value) { return value.isString() ? QJsonValue(-7.5) : QJsonValue("x"); }},
    {"of another shape",
     [](const QJsonValue& value) {
         // The list [a, b] becomes {"0": a}, and a value v that is no list becomes [v].
         return value.isArray() ? QJsonValue(QJsonObject{{"0", value[0]}}) : QJsonValue(QJsonArray{value});
     }},
};

QJsonValue harmed(const QJsonValue& value, const Place& place, const Harm& harm)
{
    if (place.isEmpty())
        return harm.to(value);
    if (value.isArray() && place.first() == everyRow) {
        QJsonArray rows;
        for (const QJsonValue& row : value.toArray()) {
            // A JSON array would keep an undefined value as null, so a row that is to be missing
            // must be left out here.
            if (const QJsonValue left = harmed(row, place.mid(1), harm); !left.isUndefined())
                rows << left;
        }
        return rows;
    }
    QJsonObject object = value.toObject();
    // Inserting regardless would add a field which this reply never had. A value that is no object
    // ends here as well, unchanged.
    if (!object.contains(place.first()))
        return value;
    // Inserting an undefined value removes the key, which is how "missing" works.
    object.insert(place.first(), harmed(object.value(place.first()), place.mid(1), harm));
    return object;
}

/// Notes every place below the value, and whether it holds a list or an object.
void survey(const QJsonValue& value, const Place& place, QMap<Place, bool>& places)
{
    // A place that is null in one sample and an object in another counts as a container.
    if (!place.isEmpty())
        places[place] |= value.isArray() || value.isObject();
    for (const QJsonValue& row : value.toArray())
        survey(row, place + Place{everyRow}, places);
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys())
        survey(object[key], place + Place{key}, places);
}

Damage damageTo(const QList<Place>& places, const QString& name, const Harm& harm)
{
    // Place and harm are copied into the closure, which outlives this call.
    return {name + ' ' + harm.name, [places, harm](Reply& reply) {
                QJsonValue envelope = QJsonDocument::fromJson(reply.body).object();
                for (const Place& place : places)
                    envelope = harmed(envelope, place, harm);
                reply = Reply::json(envelope.toObject());
            }};
}

} // namespace

QList<Damage> damagesToTheWhole()
{
    return {{"HTTP 500", [](Reply& reply) { reply.status = 500; }},
            {"truncated", [](Reply& reply) { reply.body.chop(reply.body.size() / 2); }},
            {"a list for the envelope", [](Reply& reply) { reply.body = '[' + reply.body + ']'; }},
            {"late", [](Reply&) {}, true}};
}

QList<Damage> damagesToFields(const QList<QJsonObject>& envelopes, QSet<QString>& known)
{
    QMap<Place, bool> places;
    for (const QJsonObject& envelope : envelopes)
        survey(envelope, {}, places);

    const bool doesEverything = qEnvironmentVariableIsSet("SWEEP_EVERYTHING");
    QList<Damage> damages;
    QMap<Place, QList<Place>> plainFieldsOf;
    for (const auto& [place, isContainer] : places.asKeyValueRange()) {
        const QString name = place.join('.');
        if (known.contains(name))
            continue;
        // Must come before the loop, whose choice depends on the size of the set: with 5 names
        // known, 5 % 4 = 1 picks "null". The map's sorted order makes the choice repeatable.
        known << name;
        // The place data.list.[].money is filed under data.list.[], so its plain neighbours can
        // suffer together as data.list.[].*.
        if (!isContainer)
            plainFieldsOf[place.first(place.size() - 1)] << place;
        for (const Harm& harm : harms) {
            if (doesEverything || isContainer || &harm == &harms[known.size() % std::size(harms)])
                damages << damageTo({place}, name, harm);
        }
    }
    for (const auto& [parent, fields] : plainFieldsOf.asKeyValueRange()) {
        for (const Harm& harm : harms)
            damages << damageTo(fields, (parent + Place{"*"}).join('.'), harm);
    }
    return damages;
}
