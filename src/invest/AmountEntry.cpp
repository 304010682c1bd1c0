/*
 * Turns the keypad's keys into edits of the text, all of which pass through change, so that
 * onChanged follows each one.
 */
#include "invest/AmountEntry.h"

#include "platform/Alert.h"

AmountEntry::AmountEntry()
    : TextField({}, 15)
    , keypad(new CustomKeyboardViewNew(this))
{
    setAccessibleName("金额");
    setKeyboard(Keyboard::None);
    keypad->delegate = this;
}

bool AmountEntry::checkInput() const
{
    if (text().isEmpty())
        Alert::tell({}, "投资金额不能为空");
    return !text().isEmpty();
}

void AmountEntry::change(const QString& text)
{
    setText(text);
    notify(onChanged);
}

void AmountEntry::numberKeyboardInput(const QString& key)
{
    // A digit replaces a lone "0": 5 gives "5", but after "0." it gives "0.5". A second point is
    // ignored.
    if (key != ".")
        change(text().size() == 1 && amount() == 0 ? key : text() + key);
    else if (!text().contains('.'))
        change(text() + key);
}

void AmountEntry::numberKeyboardMultiply()
{
    if (amount() >= 1)
        change(text() + "00");
}

void AmountEntry::numberKeyboardBackspace()
{
    change(text().left(text().size() - 1));
}

void AmountEntry::addToAmount(Decimal step)
{
    const Decimal sum = amount() + step;
    if (sum < 0)
        return;
    const QString decimals = text().contains('.') ? text().mid(text().indexOf('.')) : QString();
    // Adding 100 to "100.5" gives "200" plus the kept ".5" with keepsDecimals, and "200.50"
    // without.
    change(keepsDecimals ? sum.toFixed(0, Decimal::Rounding::Down) + decimals : sum.toFixed(2));
}
