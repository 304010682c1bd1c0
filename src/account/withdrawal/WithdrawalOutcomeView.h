#pragma once

#include "platform/Views.h"

/// What takes the form's place once the service has answered: an icon over a title.
class WithdrawalOutcomeView : public View {
protected:
    WithdrawalOutcomeView(const Picture& icon, const QString& title);

    /// A grey line of text, 30 high, that shrinks to fit.
    Label* addNote(const QString& text, View* above, qreal gap, Qt::Alignment alignment);

    Label* const m_title;
};
