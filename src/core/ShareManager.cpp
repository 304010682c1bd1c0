/*
 * Fills in share contents and hands them to the outside share service, either as a menu of
 * platforms or straight to one of them. The platforms are connected with keys from the settings
 * under "share/". The usual menus all end in one helper, and every share passes the same callback
 * for its outcome.
 */
#include "core/ShareManager.h"

#include "platform/Alert.h"
#include "platform/Environment.h"

namespace {

using enum ShareService::Platform;

// Goes into the last field of the content, as a plain number.
enum MediaType { PlainText = 0, LinkWithPicture = 2 };

// An empty error means success, which is only logged; the user sees an alert for a failure alone.
void report(const QString& error)
{
    if (error.isEmpty())
        qDebug("分享成功");
    else
        (new Alert("分享失败", "失败描述：" + error, {"OK"}))->present();
}

void showUsualMenu(const ShareService::Content& content)
{
    outside().share->showMenu({WeChatSession, WeChatTimeline, QQ}, content, report);
}

} // namespace

void ShareManager::shareConnectResigter()
{
    // Prefixes the setting's name: "qq_app_id" is read from "share/qq_app_id".
    const auto key = [](const QString& name) { return env().settings.value("share/" + name); };
    ShareService& share = *outside().share;
    share.registerApp(key("app_key"));
    // Text messages need no keys. Both WeChat targets use the same app id, and Weibo also gets the
    // service's base URL.
    share.connectPlatform(Sms, {});
    share.connectPlatform(WeChatSession, {key("wechat_app_id")});
    share.connectPlatform(WeChatTimeline, {key("wechat_app_id")});
    share.connectPlatform(SinaWeibo, {key("weibo_app_key"), key("weibo_app_secret"), env().settings.baseUrl()});
    share.connectPlatform(QQ, {key("qq_app_id")});
}

void ShareManager::shareCancelConnect()
{
    // Text messages are left out here, though they are connected above.
    for (const ShareService::Platform platform : {SinaWeibo, QQ, WeChatSession, WeChatTimeline})
        outside().share->cancelAuthorization(platform);
}

void ShareManager::newfenxiangcaidanWithContent(const QString& content, const Picture& image, const QString& title,
                                                const QString& url)
{
    // The content is filled by position: text, picture, picture address, title, link, description,
    // media type. A picture in memory leaves the address empty, and the title doubles as the
    // description.
    showUsualMenu({content, image, {}, title, url, title, LinkWithPicture});
}

void ShareManager::newRedSharefenxiangcaidanWithContent(const QString& content, const Picture& image,
                                                        const QString& title, const QString& url)
{
    newfenxiangcaidanWithContent(content, image, title, url);
}

void ShareManager::fenxiangcaidanWithContent(const QString& content, const QString& imagePath, const QString& title)
{
    // The path goes on as the picture's address, so it lands in the same field as in the overload
    // below.
    fenxiangcaidanWithContent(content, imagePath, title, env().settings.baseUrl());
}

void ShareManager::fenxiangcaidanWithContent(const QString& content, const QString& imageUrl, const QString& title,
                                             const QString& webUrl)
{
    showUsualMenu({content, {}, imageUrl, title, webUrl, title, LinkWithPicture});
}

void ShareManager::OneshareWithContent(const QString& content, const QString& title, ShareService::Platform type)
{
    outside().share->share(type, {content, {}, {}, title, env().settings.baseUrl(), title, PlainText}, report);
}

void ShareManager::sharkShareWithContent(const QString& content, const QString& imageUrl, const QString& title,
                                         const QString& desc, const QString& url)
{
    // Unlike the usual menus, this one takes a description of its own and adds text messages and
    // Weibo.
    outside().share->showMenu({Sms, WeChatSession, WeChatTimeline, SinaWeibo, QQ},
                              {content, {}, imageUrl, title, url, desc, LinkWithPicture}, report);
}
