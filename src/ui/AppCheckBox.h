#pragma once

#include "platform/Button.h"

class AppCheckBox;

class AppCheckBoxDelegate : public Listener {
public:
    virtual void didSelectedCheckBox(AppCheckBox* /*box*/, bool /*checked*/) { }
};

/// A check box with its title to the right. One without a title needs `setAccessibleName`.
class AppCheckBox : public Button {
public:
    explicit AppCheckBox(AppCheckBoxDelegate* delegate = nullptr, const Picture& unchecked = "zup_LoginNoSelect",
                         const Picture& checked = "zup_LoginSelect");

    bool checked() const { return isSelected(); }
    /// A change is reported like a tap.
    void setChecked(bool checked);

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    Guarded<AppCheckBoxDelegate> delegate;
    /// For an owner that is no listener.
    std::function<void(bool checked)> onChanged;
    QVariant userInfo;
};
