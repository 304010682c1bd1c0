#pragma once

#include "platform/TextInput.h"

class Button;
class QLineEdit;

/// One line of text entry, without a border of its own. Its placeholder is its accessible name unless it is given one.
class TextField : public TextInput {
public:
    /// What the phone's keyboard would let the user type. With `None` only the app's own keypad changes the text.
    enum class Keyboard { Any, Ascii, Digits, Decimal, None };

    explicit TextField(const QString& placeholder = {}, qreal fontSize = 17);

    QString text() const override;
    void setText(const QString& text) override;
    QString placeholder() const override;
    void setPlaceholder(const QString& placeholder);
    void setAlignment(Qt::Alignment alignment);
    bool isSecure() const;
    void setSecure(bool secure);
    void setKeyboard(Keyboard keyboard);
    void setMaxLength(int length);
    /// A button that empties the field, shown while it is edited.
    void setClearButton(bool wanted);
    void setPadding(qreal left, qreal right = 0);

    QSizeF naturalSize(std::optional<qreal> = {}) const override { return {100, 30}; }
    QString shownText() const override;
    bool usesKeypad() const override { return m_keyboard == Keyboard::None || TextInput::usesKeypad(); }

    /// Gets the text that an edit would leave; false refuses the edit.
    std::function<bool(const QString& text)> shouldChange;
    Action onReturn;

protected:
    void editingChanged() override;

private:
    QLineEdit* editor() const;
    void edited();

    Keyboard m_keyboard = Keyboard::Any;
    QString m_accepted;
    Button* m_clearButton = nullptr;
    QMargins m_padding;
};
