#pragma once

#include <QList>
#include <QString>

/// The projects whose opening reminder was set from a list, kept as a property list under Documents.
namespace RemindClockInfo {

struct Entry {
    QString obj_id;
    QString prj_type_name;
};

/// None when the file is missing or unreadable.
QList<Entry> entries();
/// A project has one entry at most.
void add(const Entry& entry);
void remove(const QString& projectId);

} // namespace RemindClockInfo
