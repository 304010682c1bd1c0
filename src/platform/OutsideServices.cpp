#include "platform/OutsideServices.h"

#include "platform/BottomSheet.h"
#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/HttpClient.h"
#include "platform/Label.h"
#include "platform/ProgressOverlay.h"
#include "platform/Window.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {

/// A share platform's name and picture.
std::pair<QString, QString> lookOf(ShareService::Platform platform)
{
    switch (platform) {
    case ShareService::SinaWeibo:
        return {"新浪微博", "share_weibo"};
    case ShareService::Sms:
        return {"短信", "share_sms"};
    case ShareService::WeChatSession:
        return {"微信好友", "share_wechat"};
    case ShareService::WeChatTimeline:
        return {"微信朋友圈", "share_moments"};
    // QQ and values without a case of their own share this look.
    default:
        return {"QQ", "share_qq"};
    }
}

} // namespace

OutsideServices& outside()
{
    return *env().outside;
}

void SystemService::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemService::playSound(const QString& name)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    // The application is the parent, so the sound outlives this call. It is freed after ten
    // seconds, which is also the longest a sound can play.
    auto* sound = new QSoundEffect(qApp);
    sound->setSource(QUrl("qrc:/sounds/" + name + ".wav"));
    sound->play();
    after(sound, 10s, [sound] { sound->deleteLater(); });
}

void SystemService::showDesktopNotification(const QString& text)
{
    const QString service = "org.freedesktop.Notifications";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    const QString app = QApplication::applicationDisplayName();
    // D-Bus matches arguments by type, so the second one must be unsigned: 0 means that no earlier
    // notification is replaced. The body may be read as markup, hence the escaping; -1 leaves the
    // display time to the desktop.
    message << app << 0U << QApplication::applicationName() << app << text.toHtmlEscaped() << QStringList()
            << QVariantMap() << -1;
    QDBusConnection::sessionBus().send(message);
}

void SystemService::setIconBadge(qint64 number)
{
    m_iconBadge = number;
    const QString app = QApplication::applicationDisplayName();
    appWindow()->setWindowTitle(number > 0 ? QString("(%1) %2").arg(number).arg(app) : app);
}

void ReminderService::schedule(const Reminder& reminder)
{
    // A std::list keeps this iterator valid while other entries come and go, so the timer can
    // erase exactly its own entry.
    const auto entry = m_entries.emplace(m_entries.end());
    entry->reminder = reminder;
    entry->timer.start(Duration(now().msecsTo(reminder.fireDate)), [this, entry, reminder] {
        // Erased before the reminder is delivered, so a handler that calls scheduled() no longer
        // finds it.
        m_entries.erase(entry);
        if (appWindow()->isInBackground())
            outside().system->showDesktopNotification(reminder.body);
        else
            notify(onFire, reminder);
    });
}

QList<ReminderService::Reminder> ReminderService::scheduled() const
{
    QList<Reminder> reminders;
    for (const Entry& entry : m_entries)
        reminders << entry.reminder;
    return reminders;
}

void ReminderService::cancelIf(const std::function<bool(const Reminder&)>& matches)
{
    m_entries.remove_if([&](const Entry& entry) { return matches(entry.reminder); });
}

void PushService::bindChannel(QObject* owner, std::function<void(const Binding&)> done)
{
    // Without dashes, the first and last 16 characters become the two identifiers. They overlap if
    // fewer than 32 characters remain.
    const QString device = QString(env().device.vendorId).remove('-');
    post(owner, [done, binding = Binding{m_apiKey.left(8), device.left(16), device.right(16)}] { done(binding); });
}

void ShareService::showMenu(const QList<Platform>& platforms, const Content& content, Done done)
{
    constexpr int columns = 3;
    constexpr qreal rowHeight = 92;
    auto* sheet = new BottomSheet;
    View* panel = sheet->panel;
    panel->setBackgroundColor(QColor("#F5F5F5"));
    View* last = panel->add<Label>("分享到", 14, QColor("#777777"), Qt::AlignHCenter);
    last->pin().fillX().top().height(44);

    const qreal width = screenWidth() / columns;
    for (int index = 0; index < platforms.size(); ++index) {
        const auto [name, picture] = lookOf(platforms[index]);
        auto* button = panel->add<Button>(name, 12, QColor("#333333"));
        button->setImage(picture);
        button->setImagePosition(Button::ImagePosition::Top, 8);
        // Rows fill from the left under the 44-point heading. Index 4 gives column 1 and row 1, so
        // x is one column width and y is 44 + 92 = 136.
        button->setFrame(index % columns * width, 44 + index / columns * rowHeight, width, rowHeight);
        // Sharing is handed to dismiss() as its follow-up. The cancel button passes none, so
        // `done` is not called there.
        button->onTap = [=, this] { sheet->dismiss([=, this] { share(platforms[index], content, done); }); };
        last = button;
    }

    auto* cancel = panel->add<Button>("取消", 16, QColor("#333333"));
    cancel->setBackgroundColor(Qt::white);
    // `last` is the final platform button, or the heading when there are no platforms, so the
    // cancel button has something to sit below either way.
    cancel->pin().fillX().below(last, 12).height(49);
    cancel->onTap = [sheet] { sheet->dismiss(); };
    panel->pin().wrap(cancel);
    sheet->present();
}

void ShareService::share(Platform platform, const Content& content, Done done)
{
    // Trimming removes the stray line break when the text or the link is empty.
    QApplication::clipboard()->setText((content.text + '\n' + content.url).trimmed());
    ProgressOverlay::flashOn(appWindow(), "内容已复制,可粘贴到" + lookOf(platform).first, 2s);
    notify(done, QString());
}

TrackingService::TrackingService(const QString& hostSetting)
    : m_hostSetting(hostSetting)
{
}

// Call this before other events: record() sends the key and channel stored here, and they are
// empty until then.
void TrackingService::start(const QString& appKey, const QString& channel)
{
    m_appKey = appKey;
    m_channel = channel;
    record("start");
}

void TrackingService::record(const QString& event, const QString& account)
{
    // Read for every event, so a changed host setting applies from the next one.
    const QString host = env().settings.value(m_hostSetting);
    if (host.isEmpty())
        return;
    // All four values go into one arg() call. Chained calls would take a "%3" inside an encoded
    // value, as in "%3D", for a placeholder.
    const QString form =
        QString("key=%1&channel=%2&event=%3&account=%4")
            .arg(percentEncoded(m_appKey), percentEncoded(m_channel), percentEncoded(event), percentEncoded(account));
    env().http->send({.url = "https://" + host + "/events",
                      .method = "POST",
                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                      .body = form.toLatin1()},
                     this, {});
}

void BiometricService::authenticate(const QString&, QObject* owner, std::function<void(bool)> done)
{
    // Refuses in every case, in line with isAvailable(), but still answers through post() like the
    // push service.
    post(owner, [done] { done(false); });
}

void PhotoService::choosePhoto(QObject* owner, std::function<void(const QString&)> done)
{
    auto* dialog = new QFileDialog(appWindow(), "选择照片", {}, "图片 (*.png *.jpg *.jpeg *.gif *.bmp)");
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog does not emit fileSelected on cancel, so `done` stays silent then. Having `owner`
    // as the context drops the callback with it, and the next connection removes the open dialog
    // too.
    QObject::connect(dialog, &QFileDialog::fileSelected, owner, std::move(done));
    QObject::connect(owner, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->open();
}
