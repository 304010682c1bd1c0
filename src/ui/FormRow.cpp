/*
 * Lays out a form row from a background picture, an optional icon and a text field, and lets
 * controls be added from the right end inwards. Each new control takes its place at `m_fieldEnd`
 * and moves that anchor to its own left edge, so the order of the calls is the order on screen
 * from right to left.
 */
#include "ui/FormRow.h"

#include "platform/Alert.h"
#include "platform/ImageView.h"

FormRow::FormRow(const Picture& icon, const QString& placeholder, qreal fontSize)
{
    add<ImageView>("zup_textFild")->pin().fill();
    if (!icon.isNull())
        add<ImageView>(icon, ContentMode::AspectFit)->pin().centerX(leftEdge() + 23).centerY();
    m_field = add<TextField>(placeholder, fontSize);
    m_field->pin().left(icon.isNull() ? 13 : 40).right(5).fillY();
    m_field->setClearButton(true);
    m_field->onReturn = [this] { m_field->endEditing(); };
}

FormRow* FormRow::addTo(View* parent, const Picture& icon, const QString& placeholder, qreal fontSize)
{
    auto* row = parent->add<FormRow>(icon, placeholder, fontSize);
    row->pin().fillX().height(50);
    return row;
}

void FormRow::makePassword()
{
    m_field->setSecure(true);
    m_field->setKeyboard(TextField::Keyboard::Ascii);
}

bool FormRow::require(const QString& message) const
{
    if (text().isEmpty())
        Alert::tell({}, message);
    return !text().isEmpty();
}

Button* FormRow::addTrailingButton(const Picture& image, const QString& name, Action action)
{
    auto* button = addTrailing<Button>(40);
    button->setImage(image);
    button->setAccessibleName(name);
    button->onTap = std::move(action);
    return button;
}

Button* FormRow::addEyeButton(const Picture& hidden, const Picture& readable)
{
    Button* eye = addTrailingButton(hidden, "显示密码", {});
    eye->setImage(readable, Button::Selected);
    // Set here and not passed in, as the action needs the button that `addTrailingButton` returns.
    eye->onTap = [this, eye] {
        eye->setSelected(!eye->isSelected());
        eye->setAccessibleName(eye->isSelected() ? "隐藏密码" : "显示密码");
        m_field->setSecure(!eye->isSelected());
    };
    return eye;
}

void FormRow::placeTrailing(View* control, qreal width)
{
    // The first control lies flush with the row's right edge, without the gap of 5 that the bare
    // field keeps. After controls of 40 and 120 the field ends 160 before that edge.
    control->pin().right(m_fieldEnd).width(width).fillY();
    m_fieldEnd = control->leftEdge();
    m_field->pin().right(m_fieldEnd);
}
