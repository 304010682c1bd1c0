#pragma once

#include "platform/View.h"

/// The platform's plain alert. It lies over everything but the lock, and any of its buttons closes it.
class Alert : public View {
public:
    /// Gets the index of the tapped button.
    using Handler = std::function<void(int index)>;

    Alert(const QString& title, const QString& message, const QStringList& buttons, Handler handler = {});

    /// An alert with the one button "确定".
    static Alert* tell(const QString& title, const QString& message);
    /// An alert whose answer matters. It goes, unanswered, with its owner.
    static Alert* ask(QObject* owner, const QString& title, const QString& message, const QStringList& buttons,
                      Handler handler);

    void present();
    QString title() const { return m_title; }
    QString message() const { return m_message; }

    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    bool keyPressed(const QKeyEvent& event) override;

private:
    View* addButtons(View* card, View* above, const QStringList& buttons);
    void answer(int index);

    QString m_title;
    QString m_message;
    qsizetype m_buttonCount;
    Handler m_handler;
};

/// The colour of the buttons in alerts and sheets.
inline const QColor dialogTint{0x00, 0x7A, 0xFF};
