#pragma once

#include <QImage>
#include <QJsonObject>

namespace sandbox {

/// Draws an entry of data/pictures.json.
QImage drawPicture(const QJsonObject& entry);
QImage drawAvatar();
QImage drawCaptcha(const QString& code);
/// The format is "png" or "jpg".
QByteArray encoded(const QImage& image, const char* format);

} // namespace sandbox
