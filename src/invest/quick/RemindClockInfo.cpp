/*
 * Stores the reminders in one small file and keeps nothing in memory between calls. `add` and
 * `remove` both read the whole list, drop the project's entry and write everything back, which is
 * what limits a project to one entry.
 */
#include "invest/quick/RemindClockInfo.h"

#include "platform/Environment.h"
#include "platform/Files.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace RemindClockInfo {
namespace {

QString path()
{
    return env().documentsDir + "/RemindClockInfo.plist";
}

QList<Entry> entriesWithout(const QString& projectId)
{
    QList<Entry> rest = entries();
    rest.removeIf([&](const Entry& entry) { return entry.obj_id == projectId; });
    return rest;
}

void write(const QList<Entry>& entries)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("plist");
    xml.writeAttribute("version", "1.0");
    xml.writeStartElement("array");
    for (const Entry& entry : entries) {
        xml.writeStartElement("dict");
        xml.writeTextElement("key", "obj_id");
        xml.writeTextElement("string", entry.obj_id);
        xml.writeTextElement("key", "prj_type_name");
        xml.writeTextElement("string", entry.prj_type_name);
        xml.writeEndElement();
    }
    // Also closes the `array` and `plist` elements, which are still open here.
    xml.writeEndDocument();
    writeFile(path(), bytes);
}

} // namespace

QList<Entry> entries()
{
    QList<Entry> found;
    QXmlStreamReader xml(readFile(path()));
    // The last key read decides which field the next value goes to. Values under other keys are
    // passed over, and so are those that come before the first `dict`.
    QString key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"dict")
            found.emplaceBack();
        else if (xml.name() == u"key")
            key = xml.readElementText();
        else if (key == "obj_id" && !found.isEmpty())
            found.last().obj_id = xml.readElementText();
        else if (key == "prj_type_name" && !found.isEmpty())
            found.last().prj_type_name = xml.readElementText();
    }
    // An error discards the entries read before it too: a file that breaks off after two entries
    // gives none.
    return xml.hasError() ? QList<Entry>() : found;
}

void add(const Entry& entry)
{
    write(entriesWithout(entry.obj_id) << entry);
}

void remove(const QString& projectId)
{
    write(entriesWithout(projectId));
}

} // namespace RemindClockInfo
