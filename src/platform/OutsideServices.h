#pragma once

#include "platform/Clock.h"
#include "platform/Pictures.h"

#include <QJsonObject>
#include <QUrl>

#include <list>

// What a phone and its third-party services give an app. Each class does what a desktop can, and tests replace it.

/// The rest of the phone.
class SystemService {
public:
    virtual ~SystemService() = default;

    /// Hands an address, "tel:" included, to the program that is set for it.
    virtual void openUrl(const QUrl& url);
    /// Plays resources/sounds/<name>.wav; silent without an audio device.
    virtual void playSound(const QString& name);
    virtual void showDesktopNotification(const QString& text);

    qint64 iconBadge() const { return m_iconBadge; }
    /// Shown in the window's title.
    void setIconBadge(qint64 number);

private:
    qint64 m_iconBadge = 0;
};

/// Local notifications. They last as long as the process.
class ReminderService {
public:
    struct Reminder {
        QDateTime fireDate;
        QString body;
        QJsonObject userInfo;
    };

    /// One without a fire date, or with a past one, fires at once.
    void schedule(const Reminder& reminder);
    QList<Reminder> scheduled() const;
    void cancelIf(const std::function<bool(const Reminder&)>& matches);
    void cancelAll() { m_entries.clear(); }

    /// For a reminder that fires in the foreground; in the background it shows as a desktop notification.
    std::function<void(const Reminder&)> onFire;

private:
    struct Entry {
        Reminder reminder;
        Timer timer;
    };
    std::list<Entry> m_entries;
};

/// The push service. Nothing is pushed to a desktop; payloads arrive as arguments.
class PushService {
public:
    struct Binding {
        QString appId;
        QString channelId;
        QString userId;
    };

    virtual ~PushService() = default;
    virtual void registerChannel(const QString& apiKey) { m_apiKey = apiKey; }
    /// Answers later, with identifiers made from the device's.
    virtual void bindChannel(QObject* owner, std::function<void(const Binding&)> done);
    virtual void unbindChannel(QObject* owner, Action done) { post(owner, std::move(done)); }
    virtual void setTag(const QString& /*tag*/) { }

private:
    QString m_apiKey;
};

/// Sharing to social apps: the text and the link go to the clipboard.
class ShareService {
public:
    enum Platform { SinaWeibo = 1, Sms = 19, WeChatSession = 22, WeChatTimeline = 23, QQ = 24 };
    struct Content {
        QString text;
        Picture image;
        /// A path or an address, in place of `image`.
        QString imageSource;
        QString title;
        QString url;
        QString description;
        int mediaType = 0;
    };
    /// Gets the error's description, empty after a success. Not called when the user cancels.
    using Done = std::function<void(const QString& error)>;

    virtual ~ShareService() = default;
    virtual void registerApp(const QString& /*appKey*/) { }
    virtual void connectPlatform(Platform, const QStringList& /*keys*/) { }
    virtual void cancelAuthorization(Platform) { }
    void showMenu(const QList<Platform>& platforms, const Content& content, Done done);
    virtual void share(Platform platform, const Content& content, Done done);
};

/// Usage analytics, or ad attribution. It sends nothing unless its host is set.
class TrackingService : public QObject {
public:
    explicit TrackingService(const QString& hostSetting);

    virtual void start(const QString& appKey, const QString& channel);
    virtual void record(const QString& event, const QString& account = {});

private:
    QString m_hostSetting;
    QString m_appKey;
    QString m_channel;
};

class BiometricService {
public:
    virtual ~BiometricService() = default;
    virtual bool isAvailable() const { return false; }
    virtual void authenticate(const QString& /*reason*/, QObject* owner, std::function<void(bool succeeded)> done);
};

class PhotoService {
public:
    virtual ~PhotoService() = default;
    virtual bool isCameraAvailable() const { return false; }
    /// `done` gets the path of the chosen file; it is not called when the user cancels.
    virtual void choosePhoto(QObject* owner, std::function<void(const QString& path)> done);
    /// The same for a new photo, which the camera keeps in the album. Only where there is a camera.
    virtual void takePhoto(QObject* /*owner*/, std::function<void(const QString& path)> /*done*/) { }
};

struct OutsideServices {
    std::unique_ptr<SystemService> system = std::make_unique<SystemService>();
    ReminderService reminders;
    std::unique_ptr<PushService> push = std::make_unique<PushService>();
    std::unique_ptr<ShareService> share = std::make_unique<ShareService>();
    std::unique_ptr<TrackingService> analytics = std::make_unique<TrackingService>("analytics/host");
    std::unique_ptr<TrackingService> attribution = std::make_unique<TrackingService>("attribution/host");
    std::unique_ptr<BiometricService> biometrics = std::make_unique<BiometricService>();
    std::unique_ptr<PhotoService> photos = std::make_unique<PhotoService>();
};

OutsideServices& outside();
