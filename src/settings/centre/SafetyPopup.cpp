/*
 * Covers the screen with a modal panel that lists safety items under a grade and its stars. Rows
 * are stacked from the stars downwards, with the cancel button last. An item still to be done
 * closes the popup and runs its action, while cancel and Escape just close it.
 */
#include "settings/centre/SafetyPopup.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "settings/centre/SafetyStars.h"

#include <QKeyEvent>

SafetyPopup::SafetyPopup(const QString& grade, qint64 score, const QList<Item>& items)
    : View(Colors::black(0.5f))
{
    isModal = true;
    pin().fill();
    const qreal rowHeight = screenHeight() / 14;
    View* panel = add(Qt::white);
    panel->setCornerRadius(8);
    panel->pin().fillX(screenWidth() / 7).centerY();

    auto* title = panel->add<Label>("安全等级:" + grade, scaled(14), Qt::black, Qt::AlignHCenter);
    title->pin().fillX().top(12);
    auto* stars = panel->add<SafetyStars>(QSizeF(10, 10));
    stars->setScore(score);
    stars->pin().centerX().below(title, 10);

    // Moves on to the bottom of each row, so without items the cancel button follows the stars
    // directly.
    Anchor top = stars->bottomEdge() + 12;
    for (const Item& item : items) {
        View* row = panel->add();
        row->pin().fillX().top(top).height(rowHeight);
        fillRow(row, item);
        top = row->bottomEdge();
    }

    auto* cancel = panel->add<Button>("取消", scaled(12), QColor(225, 129, 28));
    cancel->pin().fillX().top(top).height(rowHeight + 10);
    cancel->addLine(Colors::black(0.12f));
    cancel->onTap = [this] { remove(); };
    // Comes last, because the panel's height reaches down to the cancel button, which stands below
    // all rows.
    panel->pin().wrap(cancel);
}

void SafetyPopup::fillRow(View* row, const Item& item)
{
    row->addLine(Colors::black(0.12f));
    row->add<Label>(item.title, scaled(12))->pin().left(20).fillY();
    if (item.isDone) {
        auto* mark = row->add<ImageView>("NewSuccessVer@2x");
        mark->setAccessibleName("已完成");
        mark->pin().right(27.5).centerY();
        // A finished item gets no tap handler.
        return;
    }
    row->add<Label>(item.actionText, scaled(12), Colors::orange)->pin().right(20).fillY();
    row->setAccessibleName(item.title + ' ' + item.actionText);
    // Keeps its own copy of the action, since the caller's list may be gone by the time of the
    // tap.
    row->onTap = [this, action = item.action] {
        remove();
        notify(action);
    };
}

bool SafetyPopup::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        remove();
    // Every key counts as handled, so that none gets through to the screen below.
    return true;
}
