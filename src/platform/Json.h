#pragma once

#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <tuple>

/// Names the members of a model that are filled from the JSON keys of the same names. A final "_" is no part of the
/// key (`default_`). A member can be Text, bool, qint64, a QJson type, another model, or a QList or std::optional of
/// these. A value of the wrong type leaves the member empty, and is skipped in a list.
#define JSON_FIELDS(...)                                                                                               \
    static constexpr const char* jsonKeys = #__VA_ARGS__;                                                              \
    auto jsonMembers()                                                                                                 \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto jsonMembers() const                                                                                           \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace Json {

template <class T>
concept Model = requires
{
    T::jsonKeys;
};

QStringList splitKeys(const char* names);

template <Model T>
const QStringList& keysOf()
{
    static const QStringList keys = splitKeys(T::jsonKeys);
    return keys;
}

// Each `read` answers whether the value had a fitting type.
bool read(const QJsonValue& value, Text& out);
bool read(const QJsonValue& value, QString& out);
bool read(const QJsonValue& value, bool& out);
bool read(const QJsonValue& value, qint64& out);
bool read(const QJsonValue& value, QJsonValue& out);
bool read(const QJsonValue& value, QJsonObject& out);
bool read(const QJsonValue& value, QJsonArray& out);
template <class T>
bool read(const QJsonValue& value, QList<T>& out);
template <class T>
bool read(const QJsonValue& value, std::optional<T>& out);

template <Model T>
bool read(const QJsonValue& value, T& out)
{
    const QJsonObject object = value.toObject();
    auto key = keysOf<T>().begin();
    std::apply([&](auto&... members) { (read(object[*key++], members), ...); }, out.jsonMembers());
    return value.isObject();
}

template <class T>
bool read(const QJsonValue& value, QList<T>& out)
{
    for (const QJsonValue& entry : value.toArray()) {
        if (T item{}; read(entry, item))
            out << std::move(item);
    }
    return value.isArray();
}

template <class T>
bool read(const QJsonValue& value, std::optional<T>& out)
{
    if (T item{}; read(value, item))
        out = std::move(item);
    return out.has_value();
}

template <class T>
QJsonValue write(const T& value)
{
    if constexpr (Model<T>) {
        QJsonObject object;
        auto key = keysOf<T>().begin();
        std::apply([&](const auto&... members) { (object.insert(*key++, write(members)), ...); }, value.jsonMembers());
        return object;
    } else if constexpr (std::is_same_v<T, Text>) {
        return value.isPresent() ? QJsonValue(value) : QJsonValue(QJsonValue::Undefined);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? write(*value) : QJsonValue(QJsonValue::Undefined);
    } else if constexpr (std::is_constructible_v<QJsonValue, T>) {
        return QJsonValue(value);
    } else {
        QJsonArray array;
        for (const auto& item : value)
            array << write(item);
        return array;
    }
}

} // namespace Json

/// The model, list or text in the value; an empty one when the value has another shape. Ask for a std::optional to
/// learn which.
template <class T>
T fromJson(const QJsonValue& value)
{
    T result{};
    Json::read(value, result);
    return result;
}

template <class T>
QJsonValue toJson(const T& value)
{
    return Json::write(value);
}
