/*
 * Makes a check box of a button by using its selected flag as the state, for taps and code alike.
 */
#include "ui/AppCheckBox.h"

AppCheckBox::AppCheckBox(AppCheckBoxDelegate* listener, const Picture& unchecked, const Picture& checked)
    : delegate(listener)
{
    setImage(unchecked);
    setImage(checked, Selected);
    setImageSize({15, 15});
    setImagePosition(ImagePosition::Left, 5);
    setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    onTap = [this] { setChecked(!isSelected()); };
}

void AppCheckBox::setChecked(bool checked)
{
    // Setting the same value again reports nothing, so listeners may call back without a loop.
    if (checked == isSelected())
        return;
    setSelected(checked);
    if (delegate)
        delegate->didSelectedCheckBox(this, checked);
    notify(onChanged, checked);
}
