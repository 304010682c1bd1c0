#pragma once

#include "platform/Alert.h"

class AlertShowView;

class AlertShowViewDelegate : public Listener {
public:
    /// The cancel button is 0, the others count from 1.
    virtual void alertShowViewDidDismissWithButtonIndex(const AlertShowView& /*alert*/, int /*buttonIndex*/) { }
    /// The listener is to present the alert.
    virtual void alertViewWillPresent(Alert* alert) { alert->present(); }
};

/// The platform's alert behind one call, reporting to a listener by index. Make it and `show()` it; nothing needs to
/// be kept.
class AlertShowView {
public:
    AlertShowView(const QString& title, const QString& message, AlertShowViewDelegate* delegate, qint64 tag,
                  const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {});

    /// The alert appears, over whatever is on top, once the current event has been handled.
    void show() const;

    Guarded<AlertShowViewDelegate> alertDelegate;
    /// The caller's tag.
    qint64 index;

private:
    QString m_title;
    QString m_message;
    QStringList m_buttons;
    QList<int> m_buttonIndices;
};
