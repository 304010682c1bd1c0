/*
 * Builds the widgets that the registration forms share and pins their widths and heights, mostly
 * leaving the vertical place to the caller. Larger pieces are assembled from smaller ones: the new
 * password row is a compact row with an eye button and a clear button added. The actions passed in
 * are stored in the widgets and run on a tap or an edit.
 */
#include "register/FormParts.h"

#include "signin/VertifyCodeView.h"

namespace FormParts {

ScrollView* addPage(View* form)
{
    auto* page = form->add<ScrollView>();
    page->pin().fill();
    page->showsScrollIndicator = false;
    return page;
}

ImageView* addBanner(View* parent, qreal height)
{
    auto* banner = parent->add<ImageView>("rgerstbanner");
    banner->pin().top().fillX().height(height);
    return banner;
}

VertifyCodeView* addCaptcha(FormRow* row, qreal width)
{
    row->field()->setKeyboard(TextField::Keyboard::Ascii);
    auto* captcha = row->addTrailing<VertifyCodeView>(width);
    captcha->pin().fillY(2);
    captcha->dynamicGetFirstCode();
    return captcha;
}

Button* addMainButton(View* parent, const QString& title, qreal margin, Action action)
{
    auto* button = parent->add<Button>(title);
    button->pin().fillX(margin).height(50);
    button->setCornerRadius(4);
    button->setBackgroundImage("zupNext");
    button->setBackgroundImage(Picture::filled(Colors::grey(155)), Button::Disabled);
    button->onTap = std::move(action);
    return button;
}

// Makes `words` a child of a new line and puts the link right after it. The line's width wraps to
// the link, so centring the line centres both as one.
View* addAgreementLink(View* parent, View* words, const QColor& linkColor, Action open)
{
    View* line = parent->add();
    line->addSubview(words);
    words->pin().left().fillY();
    auto* link = line->add<Button>(agreementTitle, 14, linkColor);
    link->pin().after(words).fillY();
    link->onTap = std::move(open);
    line->pin().height(30).wrapX(link).centerX();
    return line;
}

FormRow* addCompactRow(View* parent, const Picture& icon, const QString& placeholder)
{
    FormRow* row = FormRow::addTo(parent, icon, placeholder, scaled(12));
    row->pin().height(44);
    row->field()->setKeyboard(TextField::Keyboard::Ascii);
    row->field()->setClearButton(false);
    row->field()->setPlaceholderColor(Colors::black(0.26f));
    return row;
}

void addClearButton(FormRow* row, Action changed)
{
    TextField* field = row->field();
    Button* clear = row->addTrailingButton("NewDeleteMsg", "清除文本", [field] {
        field->setText({});
        // Runs the handler that is assigned below, so a clear hides this button and reaches
        // `changed` just as a typed edit does.
        notify(field->onChanged);
    });
    clear->hide();
    // Takes the field's only handler slot. A caller passes its own work as `changed`; assigning
    // onChanged afterwards would stop the button from following the text.
    field->onChanged = [=] {
        clear->setVisible(!field->text().isEmpty());
        changed();
    };
}

// Only the heading is pinned to `top`; the row hangs from the heading and moves with it. The
// returned row is what callers place the next widget under.
FormRow* addNewPasswordRow(View* parent, const Anchor& top, qreal headingHeight, Action changed)
{
    auto* heading = parent->add<Label>("设置登录密码", scaled(12), headingColor);
    heading->pin().top(top).fillX(20).height(headingHeight);
    FormRow* row = addCompactRow(parent, "NewPasswordIcon", "6位以上数字字母组合");
    row->pin().below(heading, 2);
    row->makePassword();
    row->addEyeButton("NewVisableBtn", "NewVisableSelectBtn");
    addClearButton(row, std::move(changed));
    return row;
}

Label* addAgreementLine(View* registerButton, Action open)
{
    // The line becomes a sibling of the button, so the button must already be in its parent.
    auto* line = registerButton->superview()->add<Label>(
        StyledText("点击注册,表示您已同意").append(agreementTitle, QColor(0, 122, 225)), 14, Colors::black(0.6f),
        Qt::AlignHCenter);
    line->pin().below(registerButton, 14).fillX(20).height(30);
    line->setShrinksToFit(true);
    line->onTap = std::move(open);
    return line;
}

} // namespace FormParts
