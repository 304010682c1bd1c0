#pragma once

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "ui/FormRow.h"

class VertifyCodeView;

/// The pieces that the forms of registration and password recovery are made of. The caller places them vertically.
namespace FormParts {

inline const QColor headingColor = Colors::black(0.54f);
inline const QString agreementTitle = "《Corvenna注册协议》";

/// A scrolling page that fills the form.
ScrollView* addPage(View* form);
ImageView* addBanner(View* parent, qreal height);
/// Ends the row with a captcha, and loads its first picture.
VertifyCodeView* addCaptcha(FormRow* row, qreal width = 120);
/// The orange button that sends a form. It is grey while disabled.
Button* addMainButton(View* parent, const QString& title, qreal margin, Action action);
/// The words that lead up to the agreement's title, and that title as a link, centred together.
View* addAgreementLink(View* parent, View* words, const QColor& linkColor, Action open);

// The one-screen registration's two forms

/// A lower row, whose field has no clear button of its own.
FormRow* addCompactRow(View* parent, const Picture& icon, const QString& placeholder);
/// A clear button that stays while the field has text. `changed` hears of every edit.
void addClearButton(FormRow* row, Action changed);
/// The heading at `top` and the password row under it.
FormRow* addNewPasswordRow(View* parent, const Anchor& top, qreal headingHeight, Action changed);
/// The line under the register button; a tap anywhere on it opens the agreement.
Label* addAgreementLine(View* registerButton, Action open);

} // namespace FormParts
