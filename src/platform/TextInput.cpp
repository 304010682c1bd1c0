#include "platform/TextInput.h"

#include "platform/Environment.h"
#include "platform/Window.h"

#include <QKeyEvent>

TextInput::TextInput(QWidget* editor)
    : m_editor(editor)
{
    editor->setParent(this);
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->installEventFilter(this);
    setEditorColor(QPalette::Base, Qt::transparent);
    setEditorColor(QPalette::Highlight, QColor("#B4D5FE"));
    setEditorColor(QPalette::HighlightedText, Qt::black);
    setTextColor(Qt::black);
    setPlaceholderColor(QColor("#B5B5BB"));
    setFont(systemFont(17));
}

TextInput::~TextInput()
{
    m_editor->removeEventFilter(this);
    m_editor->disconnect(this);
    delete m_inputView.data();
}

void TextInput::setEditorColor(QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = m_editor->palette();
    palette.setColor(role, color);
    m_editor->setPalette(palette);
}

void TextInput::setTextColor(const QColor& color)
{
    setEditorColor(QPalette::Text, color);
}

void TextInput::setPlaceholderColor(const QColor& color)
{
    setEditorColor(QPalette::PlaceholderText, color);
}

void TextInput::beginEditing()
{
    m_wantsFocus = !isVisible();
    if (m_wantsFocus || m_isEditing || !isEnabled() || (shouldBeginEditing && !shouldBeginEditing()))
        return;
    // Qt reports no focus change while the window is inactive, so the other field is told here.
    for (TextInput* other : appWindow()->findAll<TextInput>())
        other->setEditing(false);
    m_editor->setFocus();
    setEditing(true);
}

void TextInput::endEditing()
{
    m_wantsFocus = false;
    if (m_isEditing)
        window()->setFocus();
    setEditing(false);
}

void TextInput::setEditing(bool editing)
{
    if (std::exchange(m_isEditing, editing) == editing)
        return;
    if (m_inputView) {
        appWindow()->addSubview(m_inputView);
        m_inputView->pin().fillX().bottom();
        m_inputView->setVisible(editing);
    }
    editingChanged();
    notify(editing ? onBeginEditing : onEndEditing);
}

void TextInput::setInputView(View* keypad)
{
    delete m_inputView.data();
    m_inputView = keypad;
}

bool TextInput::touchBegan(QPointF)
{
    beginEditing();
    return !m_isEditing;
}

bool TextInput::keyPressed(const QKeyEvent& event)
{
    if (!m_isEditing || (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab))
        return false;
    QList<TextInput*> fields;
    for (View* view : appWindow()->reachableViews()) {
        if (auto* field = dynamic_cast<TextInput*>(view); field && field->isEnabled())
            fields << field;
    }
    std::ranges::stable_sort(fields, {}, [](TextInput* field) { return field->mapTo(appWindow(), QPoint()).y(); });
    const qsizetype step = event.key() == Qt::Key_Tab ? 1 : fields.size() - 1;
    fields[(fields.indexOf(this) + step) % fields.size()]->beginEditing();
    return true;
}

bool TextInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            setEditing(false);
    }
    // An input method talks to the focused widget directly, even one that lies behind a dialog.
    return event->type() == QEvent::InputMethod && !appWindow()->reachableViews().contains(this);
}

void TextInput::showEvent(QShowEvent*)
{
    if (m_wantsFocus)
        post(this, [this] { m_wantsFocus ? beginEditing() : void(); });
}
