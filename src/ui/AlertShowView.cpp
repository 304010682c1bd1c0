/*
 * Gathers the buttons to show, remembers the position each had in the caller's list, and builds an
 * alert that reports that position to the delegate. The alert is made later from a copy of this
 * object, so the caller's own may be gone by then.
 */
#include "ui/AlertShowView.h"

#include "platform/Environment.h"
#include "platform/Window.h"

AlertShowView::AlertShowView(const QString& title, const QString& message, AlertShowViewDelegate* delegate, qint64 tag,
                             const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
    : alertDelegate(delegate)
    , index(tag)
    , m_title(title)
    , m_message(message)
{
    const QStringList titles = QStringList{cancelButtonTitle} + otherButtonTitles;
    for (int position = 0; position < titles.size(); ++position) {
        // An empty title drops the cancel button or the first other one. With "" and {"OK"} the
        // alert has a single button, its number 0, which m_buttonIndices turns back into 1.
        if (position > 1 || !titles[position].isEmpty()) {
            m_buttons << titles[position];
            m_buttonIndices << position;
        }
    }
}

void AlertShowView::show() const
{
    post(appWindow(), [self = *this] {
        auto* alert = new Alert(self.m_title, self.m_message, self.m_buttons, [self](int button) {
            if (self.alertDelegate)
                self.alertDelegate->alertShowViewDidDismissWithButtonIndex(self, self.m_buttonIndices[button]);
        });
        if (!self.alertDelegate)
            return alert->present();
        // A question goes with the one who asked it; a plain message stays until it has been read.
        if (self.m_buttons.size() > 1)
            alert->endWith(self.alertDelegate->lifetime());
        self.alertDelegate->alertViewWillPresent(alert);
    });
}
