#pragma once

#include "platform/TextInput.h"

class QPlainTextEdit;

/// Several lines of text entry. For text that is only read, use a Label or a ScrollingText.
class TextView : public TextInput {
public:
    explicit TextView(const QString& placeholder = {}, qreal fontSize = 14);

    QString text() const override;
    void setText(const QString& text) override;
    QString placeholder() const override;

    QString shownText() const override { return text().isEmpty() ? placeholder() : text(); }
    QAccessible::Role role() const override { return QAccessible::Document; }

private:
    QPlainTextEdit* editor() const;

    QString m_reported;
};
