#pragma once

#include "platform/View.h"

/// Lists the security items over a dimmed window, with a shortcut to each that is missing. A shortcut closes it.
class SafetyPopup : public View {
public:
    struct Item {
        QString title;
        bool isDone = true;
        QString actionText = {};
        Action action = {};
    };

    SafetyPopup(const QString& grade, qint64 score, const QList<Item>& items);

    QAccessible::Role role() const override { return QAccessible::Dialog; }
    bool keyPressed(const QKeyEvent& event) override;

private:
    void fillRow(View* row, const Item& item);
};
