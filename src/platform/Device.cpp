/*
 * Looks up a supported screen by its text, and keeps three identifiers in a file so that they stay
 * the same from one start to the next.
 */
#include "platform/Device.h"

#include "platform/Files.h"
#include "platform/Version.h"

#include <QUuid>

QSize Device::screenNamed(const QString& name)
{
    for (const QSize size : screens) {
        if (name == QString("%1x%2").arg(size.width()).arg(size.height()))
            return size;
    }
    return {};
}

QString Device::builtVersion()
{
    return CORVENNA_VERSION;
}

void Device::loadIdentifiers(const QString& path)
{
    QStringList lines = QString(readFile(path)).split('\n', Qt::SkipEmptyParts);
    // A missing file gives no lines; any count other than three replaces all the identifiers.
    if (lines.size() != 3) {
        const auto uuid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };
        // "02" marks an address that no maker hands out.
        lines = {uuid(), uuid(), "02:" + QUuid::createUuid().toRfc4122().left(5).toHex(':').toUpper()};
        writeFile(path, lines.join('\n').toLatin1());
    }
    advertisingId = lines[0];
    vendorId = lines[1];
    macAddress = lines[2];
}
