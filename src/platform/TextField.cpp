#include "platform/TextField.h"

#include "platform/Button.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int clearButtonWidth = 24;

bool canType(TextField::Keyboard keyboard, const QString& text)
{
    static const QRegularExpression ascii("^[ -~]*$"), digits("^[0-9]*$"), decimal("^[0-9.]*$");
    switch (keyboard) {
    case TextField::Keyboard::Ascii:
        return ascii.match(text).hasMatch();
    case TextField::Keyboard::Digits:
        return digits.match(text).hasMatch();
    case TextField::Keyboard::Decimal:
        return decimal.match(text).hasMatch();
    default:
        return keyboard == TextField::Keyboard::Any;
    }
}

} // namespace

TextField::TextField(const QString& placeholder, qreal fontSize)
    : TextInput(new QLineEdit)
{
    editor()->setFrame(false);
    setFont(systemFont(fontSize));
    setPlaceholder(placeholder);
    connect(editor(), &QLineEdit::textEdited, this, [this] { edited(); });
    connect(editor(), &QLineEdit::returnPressed, this, [this] { notify(onReturn); });
}

QLineEdit* TextField::editor() const
{
    return static_cast<QLineEdit*>(nativeInput());
}

QString TextField::text() const
{
    return editor()->text();
}

void TextField::setText(const QString& text)
{
    editor()->setText(text);
    m_accepted = editor()->text();
    editingChanged();
}

void TextField::edited()
{
    const QString typed = text();
    // Deleting is always possible, also from a text that the keyboard could not have made.
    const bool isTypable = canType(m_keyboard, typed) || (m_keyboard != Keyboard::None && m_accepted.startsWith(typed));
    if (!isTypable || (shouldChange && !shouldChange(typed)))
        return setText(m_accepted);
    m_accepted = text();
    editingChanged();
    notify(onChanged);
}

QString TextField::placeholder() const
{
    return editor()->placeholderText();
}

void TextField::setPlaceholder(const QString& placeholder)
{
    if (accessibleName() == this->placeholder())
        setAccessibleName(placeholder);
    editor()->setPlaceholderText(placeholder);
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    editor()->setAlignment(alignment | Qt::AlignVCenter);
}

bool TextField::isSecure() const
{
    return editor()->echoMode() == QLineEdit::Password;
}

void TextField::setSecure(bool secure)
{
    editor()->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    editingChanged();
}

void TextField::setKeyboard(Keyboard keyboard)
{
    m_keyboard = keyboard;
    editor()->setAttribute(Qt::WA_InputMethodEnabled, keyboard != Keyboard::None);
}

void TextField::setMaxLength(int length)
{
    editor()->setMaxLength(length);
}

void TextField::setClearButton(bool wanted)
{
    delete std::exchange(m_clearButton, nullptr);
    if (wanted) {
        m_clearButton = Button::withImage("platform_clear", "清除文本");
        addSubview(m_clearButton);
        m_clearButton->pin().fillY().right().width(clearButtonWidth);
        m_clearButton->onTap = [this] {
            setText({});
            notify(onChanged);
        };
    }
    editingChanged();
}

void TextField::setPadding(qreal left, qreal right)
{
    m_padding = {qRound(left), 0, qRound(right), 0};
    editingChanged();
}

void TextField::editingChanged()
{
    const bool canClear = m_clearButton && isEditing() && !text().isEmpty();
    if (m_clearButton)
        m_clearButton->setVisible(canClear);
    editor()->setTextMargins(m_padding + QMargins(0, 0, canClear ? clearButtonWidth : 0, 0));

    // The font gives each dot of a password the width of a Chinese character.
    QFont font = editor()->font();
    font.setLetterSpacing(QFont::PercentageSpacing, isSecure() && !text().isEmpty() ? 75 : 100);
    editor()->setFont(font);
}

QString TextField::shownText() const
{
    return text().isEmpty() ? placeholder() : editor()->displayText();
}
