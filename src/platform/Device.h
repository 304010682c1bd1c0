#pragma once

#include <QSize>
#include <QStringList>

/// The phone that the app believes it runs on.
struct Device {
    static constexpr QSize screens[] = {{320, 480}, {320, 568}, {375, 667}, {414, 736}};
    /// One of `screens` from "WxH"; invalid for anything else.
    static QSize screenNamed(const QString& name);

    static QString builtVersion();

    /// Reads the identifiers from the file, making them first when it has none.
    void loadIdentifiers(const QString& path);

    int scale() const { return screen.width() > 375 ? 3 : 2; }
    /// The display mode in pixels, such as 750 x 1334.
    QSize pixelSize() const { return screen * scale(); }

    QSize screen{375, 667};
    QString model = "iPhone";
    QString systemName = "iOS";
    QString systemVersion = "9.3";
    QStringList languages = {"zh-Hans"};
    /// The app's short version.
    QString appVersion = builtVersion();
    QString advertisingId;
    QString vendorId;
    QString macAddress;
};
