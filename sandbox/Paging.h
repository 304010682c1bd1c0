#pragma once

#include "sandbox/Http.h"

#include <QJsonArray>

#include <algorithm>

namespace sandbox {

/// The page of a list that a request asks for, by "p" or "page" and by "page_size" or "pagesize".
struct Page {
    Page(const Request& request, qsizetype rowCount)
        : number(std::max(1, request.fields.value("p", request["page"]).toInt()))
        , size(
              std::clamp(request.fields.value("page_size", request.fields.value("pagesize", "10")).toInt(), 1, 100'000))
        , total(int(rowCount))
    {
    }

    int last() const { return std::max(1, (total + size - 1) / size); }

    /// This page's part of all the rows, each turned into JSON. Empty beyond the last page.
    template <class Rows, class ToJson>
    QJsonArray slice(const Rows& rows, ToJson toJson) const
    {
        QJsonArray list;
        const qint64 first = qint64(number - 1) * size;
        for (qint64 index = first; index < std::min<qint64>(first + size, total); ++index)
            list << toJson(rows[index]);
        return list;
    }

    QJsonObject json() const { return {{"current_page", number}, {"total", total}, {"total_page", last()}}; }

    const int number;
    const int size;
    const int total;
};

} // namespace sandbox
