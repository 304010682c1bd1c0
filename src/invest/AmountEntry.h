#pragma once

#include "platform/Decimal.h"
#include "platform/TextField.h"
#include "ui/CustomKeyboardViewNew.h"

/// A field for an amount of money, which only its own keypad changes. Its owner shows and hides the keypad.
/// No limit is enforced while typing: the limits are the service's.
class AmountEntry : public TextField, private CustomKeyboardDelegate {
public:
    AmountEntry();

    /// Tells the user when the field is empty.
    bool checkInput() const;

    CustomKeyboardViewNew* const keypad;
    /// The keypad has hidden itself.
    Action onHideKey;
    /// The plus and minus keys leave the decimals as typed, in place of writing two.
    bool keepsDecimals = false;

private:
    void numberKeyboardInput(const QString& key) override;
    void numberKeyboardMultiply() override;
    void numberKeyboardBackspace() override;
    void numberKeyboardMinus(const QString& step) override { addToAmount(-Decimal::leading(step)); }
    void numberKeyboardAdd(const QString& step) override { addToAmount(Decimal::leading(step)); }
    void numberKeyboardHide() override { notify(onHideKey); }

    Decimal amount() const { return Decimal::withoutCommas(text()); }
    void addToAmount(Decimal step);
    void change(const QString& text);
};
