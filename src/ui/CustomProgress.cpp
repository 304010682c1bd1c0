#include "ui/CustomProgress.h"

CustomProgress::CustomProgress(const QColor& track, const QColor& fill)
    : totalValueLbl(add(track))
    , tureValueLbl(add(fill))
{
    touches = Touches::None;
    totalValueLbl->pin().fill();
    tureValueLbl->pin().left().fillY().width(0);
}

void CustomProgress::setTureProgressValue(Decimal percent)
{
    tureValueLbl->pin().width(widthAnchor() * (std::clamp<Decimal>(percent, 0, 100).toDouble() / 100));
}
