#pragma once

#include "platform/View.h"

/// A panel that slides up over a dimmed window. A tap beside it, or Escape, cancels it.
class BottomSheet : public View {
public:
    BottomSheet();

    void present();
    /// Slides out and removes the sheet, then runs `then`. Only the first call counts.
    void dismiss(Action then = {});

    bool keyPressed(const QKeyEvent& event) override;
    QAccessible::Role role() const override { return QAccessible::Dialog; }

    /// As wide as the window and at its bottom; give it a height.
    View* const panel;
    Action onCancel;

private:
    bool m_isClosing = false;
};

/// A list of choices with a cancel button under it.
class ActionSheet : public BottomSheet {
public:
    /// `handler` gets the index of the choice; cancelling reports nothing. The sheet goes with its owner.
    static ActionSheet* ask(QObject* owner, const QString& title, const QStringList& choices, const QString& cancel,
                            std::function<void(int index)> handler);
};
