#pragma once

#include "platform/OutsideServices.h"

/// The app's share menus. A share that fails says so in an alert.
class ShareManager {
public:
    ShareManager() = delete;

    static void shareConnectResigter();
    static void shareCancelConnect();

    // Menus of WeChat friends, WeChat moments and QQ.
    static void newfenxiangcaidanWithContent(const QString& content, const Picture& image, const QString& title,
                                             const QString& url);
    static void newRedSharefenxiangcaidanWithContent(const QString& content, const Picture& image, const QString& title,
                                                     const QString& url);
    /// Links to the service's base URL.
    static void fenxiangcaidanWithContent(const QString& content, const QString& imagePath, const QString& title);
    static void fenxiangcaidanWithContent(const QString& content, const QString& imageUrl, const QString& title,
                                          const QString& webUrl);

    /// Plain text, straight to one platform.
    static void OneshareWithContent(const QString& content, const QString& title, ShareService::Platform type);
    /// The menu of all five platforms.
    static void sharkShareWithContent(const QString& content, const QString& imageUrl, const QString& title,
                                      const QString& desc, const QString& url);
};
