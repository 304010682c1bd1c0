#pragma once

#include "platform/Listener.h"

#include <QJsonObject>

/// Named announcements between parts of the app that do not know each other. They are delivered at once.
namespace Notifications {

using Handler = std::function<void(const QJsonObject& userInfo)>;

/// Lasts as long as the observer. Observing a name again replaces the observer's earlier handler.
void observe(QObject* observer, const QString& name, Handler handler);
void observe(QObject* observer, const QString& name, Action handler);
void stopObserving(QObject* observer, const QString& name);
void post(const QString& name, const QJsonObject& userInfo = {});

} // namespace Notifications
