#pragma once

#include "platform/StyledText.h"
#include "platform/View.h"

/// What the one-line field and the multi-line one share: the focus, and the keypad that may come with it.
class TextInput : public View {
public:
    ~TextInput() override;

    virtual QString text() const = 0;
    virtual QString placeholder() const = 0;
    /// Sets the text without calling `onChanged`.
    virtual void setText(const QString& text) = 0;
    void setFont(const QFont& font) { m_editor->setFont(font); }
    void setTextColor(const QColor& color);
    void setPlaceholderColor(const QColor& color);

    bool isEditing() const { return m_isEditing; }
    /// Takes the focus, as soon as the field is on the window.
    void beginEditing();
    void endEditing();
    /// A keypad that the field owns and shows at the bottom of the window while it is edited. It has its own height.
    void setInputView(View* keypad);

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QWidget* nativeInput() const override { return m_editor; }
    bool usesKeypad() const override { return m_inputView; }
    bool touchBegan(QPointF) override;
    bool keyPressed(const QKeyEvent& event) override;

    /// The user has changed the text.
    Action onChanged;
    /// False keeps the field from being edited.
    std::function<bool()> shouldBeginEditing;
    Action onBeginEditing;
    Action onEndEditing;

protected:
    explicit TextInput(QWidget* editor);

    virtual void editingChanged() { }
    void layoutSubviews() override { m_editor->setGeometry(rect()); }
    bool eventFilter(QObject*, QEvent* event) override;
    void showEvent(QShowEvent*) override;

private:
    void setEditing(bool editing);
    void setEditorColor(QPalette::ColorRole role, const QColor& color);

    QWidget* m_editor;
    QPointer<View> m_inputView;
    bool m_isEditing = false;
    bool m_wantsFocus = false;
};
