#pragma once

#include "platform/View.h"

class StyledText;

/// The round card that asks a user not to leave a red packet behind. It fills the view that it is added to, and
/// removes itself once it has been answered.
class LeaveConfirmation : public View {
public:
    struct Choice {
        QString title;
        Action action;
    };

    static inline const QColor emphasis{252, 125, 22};

    LeaveConfirmation(const StyledText& message, const Choice& leave, const Choice& stay);

    QAccessible::Role role() const override { return QAccessible::Dialog; }

private:
    View* m_circle;
    Animation m_bounce;
    bool m_isClosing = false;
};
