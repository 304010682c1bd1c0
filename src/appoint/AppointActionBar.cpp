/*
 * Swaps the contents of a strip of buttons: each public method clears it and then adds its own
 * through `addButton`, which spans the width unless the caller pins the button anew.
 */
#include "appoint/AppointActionBar.h"

#include "appoint/AppointLook.h"
#include "platform/Button.h"

void AppointActionBar::showButton(const QString& title, Action action)
{
    removeSubviews();
    addButton(title, AppointLook::amber, std::move(action));
}

void AppointActionBar::showCancelAndModify(Action cancel, Action modify)
{
    removeSubviews();
    // On a bar 320 wide, the two buttons run from 10 to 155 and from 165 to 310.
    addButton("取消", {164, 185, 195}, std::move(cancel))->pin().left(10).right(centerXAnchor() - 5);
    addButton("修改", AppointLook::amber, std::move(modify))->pin().left(centerXAnchor() + 5).right(10);
}

void AppointActionBar::showZoneFull()
{
    removeSubviews();
    addButton(AppointLook::zoneFull, AppointLook::zoneFullGrey, {})->setEnabled(false);
}

Button* AppointActionBar::addButton(const QString& title, const QColor& background, Action action)
{
    auto* button = add<Button>(title, boldFont(18));
    button->setBackgroundColor(background);
    button->setCornerRadius(4);
    button->pin().fillX(5).top(5).height(40);
    button->onTap = std::move(action);
    return button;
}
