#pragma once

#include "platform/Pictures.h"

#include <QJsonValue>

class View;

/// Stateless conveniences for every screen.
namespace Tools {

// Each of these three answers whether the value is usable.
bool checkIsNullForString(const QJsonValue& value);
bool checkIsNullForDic(const QJsonValue& value);
bool checkIsNullForArrar(const QJsonValue& value);
/// A text or a number as display text; empty for the rest, and for "null" and "(null)".
QString checkNullValueForString(const QJsonValue& value);

/// From "#RRGGBB"; invalid for anything else.
QColor createColorByHex(const QString& text);
Picture imageFromColor(const QColor& color, QSizeF imageSize);
QImage imageByApplyingAlpha(qreal alpha, const QImage& image);

QString getIdfa();
QString getIdfv();
QString getMacAddress();
double getOSVersions();
QString getOSName();
QString getOSModel();

// The names are below the Caches folder, but for the last.
bool isFileExist(const QString& name);
bool createFolder(const QString& name);
bool saveFileToCaches(const QString& name, const QByteArray& fileData);
bool saveFileToDocument(const QString& name, const QByteArray& fileData);

/// How much higher than 568 points the screen is; at least 1.
qreal widthFactor();
/// How much wider than 320 points the screen is; at least 1.
qreal heightFactor();
/// The Chinese numeral for 1 to 9; null for the rest.
QString changeNum(qint64 number);

/// A slide that leaves the view where it ends. Call it with the view to run it.
using Move = std::function<void(View*)>;
Move moveX(qreal seconds, qreal x);
Move moveY(qreal seconds, qreal y);

} // namespace Tools
