#pragma once

#include "platform/View.h"

#include <QThreadPool>

/// Stores a photo on the service, upright and as a small JPEG, under a progress overlay.
class AvatarUploader : public QObject {
public:
    /// Does nothing more after a failure, but for saying that a file is no picture.
    void uploadImg(const QString& file, View* overlayHost);

    /// Gets the path under which the service keeps the picture.
    std::function<void(const QString& path)> onStored;

private:
    void send(const QByteArray& jpeg, View* overlay);

    QThreadPool m_worker;
};
