/*
 * Enters digits on the keypad and reads the state of the pay sheet. The password is refused with
 * an exception when no sheet is in view.
 */
#include "support/Paying.h"

#include "invest/pay/PayBanViewNew.h"
#include "invest/pay/PayPasswordBoxes.h"

void enterPayPassword(const QString& digits)
{
    if (!seesPaySheet())
        throw std::runtime_error(("No pay sheet is up\nOn screen: " + visibleTexts().join(" | ")).toStdString());
    tapKeys(digits);
}

bool seesPaySheet()
{
    return onScreen<PayBanViewNew>();
}

int payPasswordDots()
{
    const auto* boxes = onScreen<PayPasswordBoxes>();
    // -1 means no boxes in view, while 0 means empty boxes.
    return boxes ? boxes->count() : -1;
}

void tapKeys(const QString& keys)
{
    for (const QChar key : keys)
        tap(key);
}
