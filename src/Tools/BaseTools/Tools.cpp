/*
 * A set of independent helpers: tests for JSON values, colour and image conversions, device facts,
 * file access, screen factors and slides. Device facts and folder paths are read from env() on
 * each call, so nothing is cached here. The file helpers share inCaches(), except for the one that
 * writes to the documents folder.
 */
#include "Tools/BaseTools/Tools.h"

#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/View.h"

#include <QFileInfo>
#include <QPainter>

namespace Tools {
namespace {

QString inCaches(const QString& name)
{
    return env().cachesDir + '/' + name;
}

// Rounds to whole milliseconds: 0.25 seconds becomes 250.
Duration lasting(qreal seconds)
{
    return Duration(qRound(seconds * 1000));
}

} // namespace

// True means usable, despite the name. Only a missing value, null and three texts are refused, so
// 0 and false pass.
bool checkIsNullForString(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull() && value != "" && value != "(null)" && value != "<null>";
}

bool checkIsNullForDic(const QJsonValue& value)
{
    // toObject() gives an empty object for other types, so an array is decided by the second test.
    return !value.toObject().isEmpty() || checkIsNullForArrar(value);
}

bool checkIsNullForArrar(const QJsonValue& value)
{
    // A value that is not an array converts to an empty one and therefore answers false.
    return !value.toArray().isEmpty();
}

QString checkNullValueForString(const QJsonValue& value)
{
    const QString text = Text::from(value);
    return text == "(null)" || text == "null" ? QString() : text;
}

QColor createColorByHex(const QString& text)
{
    // The first character is replaced by '#' and whatever follows the seventh is ignored:
    // "#FF8000AA" gives #FF8000.
    return text.size() < 7 ? QColor() : QColor('#' + text.mid(1, 6));
}

Picture imageFromColor(const QColor& color, QSizeF imageSize)
{
    return Picture::filled(color, imageSize);
}

QImage imageByApplyingAlpha(qreal alpha, const QImage& image)
{
    QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
    // Must be set before painting. At a ratio of 2, an image of 200 by 100 pixels is drawn 100 by
    // 50 units large, which fills the copy only if the copy has the same ratio.
    faded.setDevicePixelRatio(image.devicePixelRatio());
    // A new QImage holds uninitialised pixels, and the painter blends with what is there.
    faded.fill(Qt::transparent);
    // An empty source gives a null copy, which QPainter cannot paint on; it is returned as it is.
    if (!faded.isNull()) {
        QPainter painter(&faded);
        painter.setOpacity(alpha);
        painter.drawImage(0, 0, image);
    }
    return faded;
}

QString getIdfa()
{
    return env().device.advertisingId;
}

QString getIdfv()
{
    return env().device.vendorId;
}

QString getMacAddress()
{
    return env().device.macAddress;
}

double getOSVersions()
{
    return Decimal::leading(env().device.systemVersion).toDouble();
}

QString getOSName()
{
    return env().device.systemName;
}

QString getOSModel()
{
    return env().device.model;
}

bool isFileExist(const QString& name)
{
    return QFileInfo::exists(inCaches(name));
}

bool createFolder(const QString& name)
{
    // Whatever already exists under the name, file or folder, counts as success.
    return isFileExist(name) || makePrivateFolder(inCaches(name));
}

bool saveFileToCaches(const QString& name, const QByteArray& fileData)
{
    return writeFile(inCaches(name), fileData);
}

bool saveFileToDocument(const QString& name, const QByteArray& fileData)
{
    return writeFile(env().documentsDir + '/' + name, fileData);
}

qreal widthFactor()
{
    // Follows the height, despite the name: 852 points give 1.5, and 568 or fewer give 1.
    return std::max(screenHeight() / 568, 1.0);
}

qreal heightFactor()
{
    return std::max(screenWidth() / 320, 1.0);
}

QString changeNum(qint64 number)
{
    // The digit is turned into a position: 3 takes the character at index 2, "三".
    return number >= 1 && number <= 9 ? QString("一二三四五六七八九").mid(number - 1, 1) : QString();
}

Move moveX(qreal seconds, qreal x)
{
    // The y is read when the slide is run, not when it is made, so the view keeps the vertical
    // offset it has by then.
    return [=](View* view) { view->animateTranslation({x, view->translation().y()}, lasting(seconds)); };
}

Move moveY(qreal seconds, qreal y)
{
    return [=](View* view) { view->animateTranslation({view->translation().x(), y}, lasting(seconds)); };
}

} // namespace Tools
