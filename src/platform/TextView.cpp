#include "platform/TextView.h"

#include <QPlainTextEdit>

TextView::TextView(const QString& placeholder, qreal fontSize)
    : TextInput(new QPlainTextEdit)
{
    editor()->setFrameShape(QFrame::NoFrame);
    editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor()->setPlaceholderText(placeholder);
    setAccessibleName(placeholder);
    setFont(systemFont(fontSize));
    // Qt also reports an input method's unfinished text, which changes nothing.
    connect(editor(), &QPlainTextEdit::textChanged, this, [this] {
        if (std::exchange(m_reported, text()) != text())
            notify(onChanged);
    });
}

QPlainTextEdit* TextView::editor() const
{
    return static_cast<QPlainTextEdit*>(nativeInput());
}

QString TextView::text() const
{
    return editor()->toPlainText();
}

void TextView::setText(const QString& text)
{
    const QSignalBlocker quiet(editor());
    editor()->setPlainText(text);
    editor()->moveCursor(QTextCursor::End);
    m_reported = this->text();
}

QString TextView::placeholder() const
{
    return editor()->placeholderText();
}
