#pragma once

#include "platform/Button.h"
#include "platform/TextField.h"

/// One white row of a form: an icon, a field and, at the right end, any controls. It is 50 high and as wide as its
/// parent unless pinned otherwise.
///
///     m_code = FormRow::addTo(view(), "zupactionPW", "请输入动态码");
///     m_code->pin().below(m_mobile, 15);
///     m_send = m_code->addTrailing<SmsCodeButton>(120, SmsCodeButton::Looks{});
class FormRow : public View {
public:
    /// A null icon leaves its room to the field, which has a clear button while it is edited.
    FormRow(const Picture& icon, const QString& placeholder, qreal fontSize = 16);
    static FormRow* addTo(View* parent, const Picture& icon, const QString& placeholder, qreal fontSize = 16);

    TextField* field() const { return m_field; }
    QString text() const { return m_field->text(); }
    /// Hides what is typed and, like a phone's secure keyboard, takes only ASCII.
    void makePassword();
    /// False, after showing the message in an alert, when the field is empty.
    bool require(const QString& message) const;

    /// Makes a control of the row's height, left of those that are there; the field ends before it.
    template <class T, class... Arguments>
    T* addTrailing(qreal width, Arguments&&... arguments)
    {
        T* control = add<T>(std::forward<Arguments>(arguments)...);
        placeTrailing(control, width);
        return control;
    }
    Button* addTrailingButton(const Picture& image, const QString& name, Action action);
    /// Shows and hides a password; the second picture stands while it can be read.
    Button* addEyeButton(const Picture& hidden, const Picture& readable);

private:
    void placeTrailing(View* control, qreal width);

    TextField* m_field;
    Anchor m_fieldEnd = rightEdge();
};
