/*
 * Builds a scrolling form above a fixed action bar and gives the delegate a snapshot of the values
 * when a bar button is tapped. The constructor stacks the fields downwards, each placed from the
 * bottom edge of the one before, so the order of its calls matters. `resetContentData` fills in
 * the values and picks the buttons; until it runs, the bar is empty. The term is not typed:
 * tapping its field opens a sheet with a wheel, which writes the chosen text back.
 */
#include "appoint/ApplyOfView.h"

#include "Tools/Colors.h"
#include "appoint/AppointActionBar.h"
#include "appoint/AppointLook.h"
#include "platform/BottomSheet.h"
#include "platform/PickerView.h"

namespace {

const QColor captionGrey = Colors::grey(96);
const QColor borderGrey = Colors::grey(199);
constexpr qreal termHelpRoom = 24;

// Counts what is not a digit, a dot or a space: "8.5 %" gives 1 and "12 000" gives 0.
qsizetype strayCharacters(const QString& text)
{
    return std::ranges::count_if(text,
                                 [](QChar character) { return !QStringView(u"0123456789. ").contains(character); });
}

/// Whatever a prefill has brought can still be deleted.
void takeOnlyNumbers(TextField* field)
{
    // The closures share this count, so it outlives the call. It is taken when editing begins,
    // which covers text set by code, and again after each change. A field holding "5%" allows 1:
    // deleting the "5" passes, adding an "x" would make 2 and is refused. Once the "%" is gone the
    // count is 0, and it can't be typed again.
    auto allowed = std::make_shared<qsizetype>();
    field->onBeginEditing = field->onChanged = [=] { *allowed = strayCharacters(field->text()); };
    field->shouldChange = [=](const QString& text) { return strayCharacters(text) <= *allowed; };
    field->onReturn = [field] { field->endEditing(); };
}

} // namespace

ApplyOfView::ApplyOfView()
    : View(Qt::white)
    , m_page(add<ScrollView>())
    , m_actions(add<AppointActionBar>())
{
    m_actions->pin().fillX().bottom().height(AppointActionBar::barHeight);
    m_page->pin().fillX().top().above(m_actions);
    m_page->alwaysBounceVertical = true;
    m_page->showsScrollIndicator = false;

    addProductButton(addCaption("选择预约产品:", {.offset = 0}));
    addRateField(addCaption("设置预约年化收益率:", m_productButton->bottomEdge()));

    // Room for the term's help bubble, which opens above its button and would hide the rate's unit.
    Label* termCaption = addCaption("设置自动投标有效期:", m_yearRateTextField->bottomEdge() + termHelpRoom);
    m_timeLimitTextField = addField(termCaption, "有效期");
    // Returning false keeps the field itself from being edited; the tap only opens the wheel.
    m_timeLimitTextField->shouldBeginEditing = [this] {
        navtitleButtonDown();
        return false;
    };

    m_amountTextField = addField(addCaption("设置自动投标金额(元):", m_timeLimitTextField->bottomEdge()), "投标金额",
                                 "1000起投,1000递增,最高10万");
    takeOnlyNumbers(m_amountTextField);
    m_page->setContentEnd(m_amountTextField, 10);
    addTermHelp(termCaption);
}

void ApplyOfView::resetContentData(bool isModification, const QString& yearRateText, const QString& timeLimitText,
                                   const QString& amountText)
{
    using enum ApplyOfViewDelegate::FormButton;
    // "修改" reports `Main`, just as "立即申请" does, so the delegate has to know for itself whether it
    // is modifying.
    if (isModification)
        m_actions->showCancelAndModify(reporting(Cancel), reporting(Main));
    else
        m_actions->showButton("立即申请", reporting(Main));
    m_yearRateTextField->setText(yearRateText);
    // "90" becomes "90天", the form in which the wheel writes it. An empty term stays empty, so
    // that `checktextInput` still sees it as missing.
    m_timeLimitTextField->setText(AppointLook::withUnit(timeLimitText, "天"));
    m_amountTextField->setText(amountText);
}

// The fields are read at the tap and not when the closure is made, so later edits are included.
// Without a delegate the tap does nothing.
Action ApplyOfView::reporting(ApplyOfViewDelegate::FormButton button)
{
    return [this, button] {
        if (delegate)
            delegate->backContentData({m_productButton->isSelected(), m_yearRateTextField->text(),
                                       m_timeLimitTextField->text(), m_amountTextField->text()},
                                      button);
    };
}

// A caption starts 8 below `top` and is 30 high, and its field follows 2 lower with a height of
// 35, so one row takes up 75.
Label* ApplyOfView::addCaption(const QString& text, const Anchor& top)
{
    auto* caption = m_page->add<Label>(text, 15, captionGrey);
    caption->pin().left(scaled(10)).top(top + 8).height(30);
    return caption;
}

TextField* ApplyOfView::addField(Label* caption, const QString& name, const QString& placeholder)
{
    auto* field = m_page->add<TextField>(placeholder, 16);
    field->setAccessibleName(name);
    field->setBorder(1, borderGrey);
    field->setPadding(6, 6);
    field->pin().fillX(scaled(10)).below(caption, 2).height(35);
    return field;
}

void ApplyOfView::addProductButton(Label* caption)
{
    m_productButton = m_page->add<Button>("Ondrel");
    m_productButton->setCornerRadius(1);
    m_productButton->pin().left(scaled(10)).below(caption, 2).size(scaled(130), 35);
    // The product starts out chosen, so its check passes unless the user taps it off.
    showProductChosen(true, {35, 140, 255});
    m_productButton->onTap = [this] {
        const bool chosen = !m_productButton->isSelected();
        showProductChosen(chosen, chosen ? QColor(5, 125, 255) : borderGrey);
    };
}

void ApplyOfView::showProductChosen(bool chosen, const QColor& color)
{
    m_productButton->setSelected(chosen);
    m_productButton->setTitleColor(color);
    m_productButton->setBorder(1.5, color);
}

void ApplyOfView::addRateField(Label* caption)
{
    m_yearRateTextField = addField(caption, "年化收益率");
    takeOnlyNumbers(m_yearRateTextField);
    auto* orMore = m_page->add<Label>("以上(含)", 16, captionGrey);
    orMore->pin().right(scaled(10)).matchY(m_yearRateTextField);
    // Replaces the right edge that `addField` has set, so that the field ends 10 before the label.
    // The wider right padding keeps the typed rate clear of the "%" that lies inside the field.
    m_yearRateTextField->pin().before(orMore, 10);
    m_yearRateTextField->setPadding(6, 26);
    m_yearRateTextField->add<Label>("%", 16, captionGrey)->pin().right(8).fillY();
}

void ApplyOfView::addTermHelp(Label* caption)
{
    Button* help = Button::withImage("appoint_help.png", "有效期说明");
    m_page->addSubview(help);
    help->touchMargin = 8;
    help->pin().size(15, 15).after(caption, 6).centerYOn(caption);

    // The bubble's tail points at the help button.
    const QRectF opened(help->frame().center().x() - 37, help->frame().top() - 38, 180, 36);
    const QRectF closed(opened.topLeft(), QSizeF(0, 0));
    auto* bubble = m_page->add<ImageView>("hbtsk@2x");
    bubble->setFrame(closed);
    auto* example = bubble->add<Label>("例如 设置90天,系统自动帮您在90天内循环投资Ondrel项目", 10, captionGrey);
    example->setNumberOfLines(0);
    example->setFrame(6, 0, 168, 32);
    // The text keeps its 168 by 32 frame while the bubble shrinks to nothing, so it has to be
    // faded out as well.
    example->setAlpha(0);
    // The button's selected state is the only record of whether the bubble is open, so it is
    // flipped before both animations read it.
    help->onTap = [=] {
        help->setSelected(!help->isSelected());
        bubble->animateFrame(help->isSelected() ? opened : closed, 400ms);
        example->animateAlpha(help->isSelected() ? 1 : 0, 400ms);
    };
}

void ApplyOfView::navtitleButtonDown()
{
    // A tap while the sheet is up opens no second one. The pointer turns null when the sheet is
    // destroyed, and the visibility test lets a dismissed sheet that still exists be replaced.
    if (m_termSheet && m_termSheet->isVisible())
        return;
    const QStringList terms = {"30天", "60天", "90天", "180天", "365天"};
    auto* sheet = new BottomSheet;
    sheet->setBackgroundColor({28, 28, 33, 128});
    sheet->panel->setBackgroundColor(Qt::white);
    View* bar = sheet->panel->add(Colors::grey(231));
    bar->pin().fillX().top().height(40);
    auto* wheel = sheet->panel->add<PickerView>();
    wheel->pin().fillX(20).below(bar).height(206);
    wheel->setTitles(terms);
    sheet->panel->add<ImageView>("pickleft")->pin().left().before(wheel).matchY(wheel);
    sheet->panel->add<ImageView>("pickright")->pin().after(wheel).right().matchY(wheel);
    sheet->panel->pin().wrap(wheel);

    // Hands back the unfinished pin, so that each caller can add the side that its button keeps
    // to.
    const auto addBarButton = [=](const QString& title, Action action) {
        auto* button = bar->add<Button>(title, 13, Qt::black);
        button->setBorder(1, Qt::black);
        button->setCornerRadius(4);
        button->onTap = std::move(action);
        return button->pin().size(120, 30).centerY();
    };
    addBarButton("取消", [sheet] { sheet->dismiss(); }).left(15);
    // Runs after this method has returned, hence the captured copies of `terms` and of the
    // pointers. `value` gives an empty string for a row outside the list.
    addBarButton("确定", [=, this] {
        m_timeLimitTextField->setText(terms.value(wheel->selectedRow()));
        sheet->dismiss();
    }).right(15);

    m_termSheet = sheet;
    sheet->endWith(this);
    sheet->present();
}
