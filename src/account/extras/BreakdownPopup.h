#pragma once

#include "platform/Label.h"

/// A card over a dimmed window that lists amounts and, under a rule, their total. A tap anywhere, or Escape, asks for
/// its removal; it never removes itself.
class BreakdownPopup : public View {
public:
    QAccessible::Role role() const override { return QAccessible::Dialog; }
    bool keyPressed(const QKeyEvent& event) override;

protected:
    static inline const QColor ink{84, 84, 84};
    static inline const QColor amber{255, 156, 48};

    BreakdownPopup(const QString& title, qreal cardTop);

    // Each adds the next line, and answers the label of its amount.
    Label* addAmount(const QString& name, const QColor& color);
    Label* addTotal(const QString& name);

    virtual void RemoveQuestion() = 0;

private:
    void addRule();

    View* m_card;
    qreal m_filled = 0;
};
