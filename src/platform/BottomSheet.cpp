/*
 * Slides a panel up from the bottom of the window and takes it away again. Every way of closing
 * goes through dismiss(), which removes the sheet after the slide and only then runs the follow-up
 * action. ActionSheet fills the panel with a list of choices and a cancel button and relies on
 * that order to report a choice.
 */
#include "platform/BottomSheet.h"

#include "platform/Alert.h"
#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QKeyEvent>

BottomSheet::BottomSheet()
    : View(QColor(0, 0, 0, 102))
    , panel(add())
{
    isModal = true;
    setFrame(appWindow()->bounds());
    // Covers just the area above the panel, so a tap on the panel itself does not cancel.
    View* outside = add();
    outside->setAccessibleName("关闭");
    outside->pin().fillX().top().above(panel);
    outside->onTap = [this] { dismiss(onCancel); };
    panel->pin().fillX().bottom();
}

void BottomSheet::present()
{
    appWindow()->endEditing();
    appWindow()->addSubview(this);
    // The panel starts lower by its own height, just out of sight, and slides to its place. Its
    // height must therefore be set before present().
    panel->setTranslation({0, panel->frame().height()});
    panel->animateTranslation({}, 250ms);
}

void BottomSheet::dismiss(Action then)
{
    // A second tap or Escape during the slide is dropped, so neither the removal nor a follow-up
    // can happen twice.
    if (std::exchange(m_isClosing, true))
        return;
    panel->animateTranslation({0, panel->frame().height()}, 200ms, [this, then] {
        remove();
        notify(then);
    });
}

bool BottomSheet::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        dismiss(onCancel);
    return true;
}

ActionSheet* ActionSheet::ask(QObject* owner, const QString& title, const QStringList& choices, const QString& cancel,
                              std::function<void(int)> handler)
{
    constexpr qreal rowHeight = 52;
    auto* sheet = new ActionSheet;
    View* list = sheet->panel->add(QColor("#F8F8F8"));
    list->setCornerRadius(13);
    // An empty title shrinks the heading to no height, but it stays as the anchor for the first
    // choice.
    auto* heading = list->add<Label>(title, 13, QColor("#8F8F8F"), Qt::AlignHCenter);
    heading->pin().fillX(16).top().height(title.isEmpty() ? 0 : 44);

    View* last = heading;
    for (int index = 0; index < choices.size(); ++index) {
        auto* button = list->add<Button>(choices[index], 19, dialogTint);
        button->pin().fillX().below(last).height(rowHeight);
        // The first row gets a line only when a title stands above it.
        if (index > 0 || !title.isEmpty())
            button->addLine(QColor("#D6D6DB"));
        // The lambdas hold copies of the handler and the index, as ask() has long returned when a
        // choice is tapped. The handler runs after the sheet has slid out.
        button->onTap = [=] { sheet->dismiss([=] { handler(index); }); };
        last = button;
    }
    list->pin().fillX(10).top().wrap(last);

    auto* button = sheet->panel->add<Button>(cancel, boldFont(19), dialogTint);
    button->setBackgroundColor(Qt::white);
    button->setCornerRadius(13);
    button->pin().fillX(10).below(list, 8).height(rowHeight);
    // onCancel is read at the tap, so a caller can still set it on the sheet that ask() returns.
    button->onTap = [sheet] { sheet->dismiss(sheet->onCancel); };
    // With a title and three choices the list is 44 + 3 * 52 = 200 high, and the panel 200 + 8 +
    // 52 + 10 = 270.
    sheet->panel->pin().wrap(button, 10);

    sheet->endWith(owner);
    sheet->present();
    return sheet;
}
