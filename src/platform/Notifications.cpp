/*
 * Keeps one shared list of observer, name and handler records and runs the handlers synchronously.
 * Records of destroyed observers are skipped when posting and dropped at the next observe or
 * stopObserving.
 */
#include "platform/Notifications.h"

#include "platform/Environment.h"

namespace Notifications {
namespace {

struct Observation {
    QPointer<QObject> observer;
    QString name;
    Handler handler;
};

struct Center : QList<std::shared_ptr<Observation>> { };

} // namespace

void observe(QObject* observer, const QString& name, Handler handler)
{
    stopObserving(observer, name);
    env().shared<Center>() << std::make_shared<Observation>(Observation{observer, name, std::move(handler)});
}

void observe(QObject* observer, const QString& name, Action handler)
{
    observe(observer, name, [handler = std::move(handler)](const QJsonObject&) { handler(); });
}

void stopObserving(QObject* observer, const QString& name)
{
    env().shared<Center>().removeIf(
        [&](const auto& each) { return !each->observer || (each->observer == observer && each->name == name); });
}

void post(const QString& name, const QJsonObject& userInfo)
{
    const Center& center = env().shared<Center>();
    // A handler may add or remove observers.
    for (const auto& each : Center(center)) {
        // `center` is the live list, so a handler that an earlier one removed or replaced during
        // this post is skipped, and one added meanwhile waits for the next post.
        if (each->name == name && each->observer && center.contains(each))
            each->handler(userInfo);
    }
}

} // namespace Notifications
