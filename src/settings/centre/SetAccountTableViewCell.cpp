#include "settings/centre/SetAccountTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

SetAccountTableViewCell::SetAccountTableViewCell(const QString& title)
    : m_title(add<Label>(title, 15, Colors::black(0.87f)))
{
    m_title->pin().left(15).fillY();
}

ImageView* SetAccountTableViewCell::addArrow()
{
    auto* arrow = add<ImageView>("rightboult");
    arrow->pin().right(13).centerY();
    return arrow;
}

SetAccountTableViewCellFristStyle::SetAccountTableViewCellFristStyle(const QString& title)
    : SetAccountTableViewCell(title)
    , arrowImg(addArrow())
    , stateLab(add<Label>("", 15, Qt::black, Qt::AlignRight))
{
    stateLab->pin().after(m_title, 5).right(35).fillY();
}

void SetAccountTableViewCellFristStyle::showVerification(bool isVerified, const QString& value)
{
    stateLab->setText(isVerified ? value : "立即认证");
    stateLab->setTextColor(isVerified ? Colors::black(0.54f) : Colors::orange);
}

SetAccountTableViewCellSecondStyle::SetAccountTableViewCellSecondStyle(const QString& title)
    : SetAccountTableViewCell(title)
{
    addArrow();
}

SetAccountTableViewCellThirdStyle::SetAccountTableViewCellThirdStyle(const QString& title)
    : SetAccountTableViewCell(title)
    , mySwitch(add<Switch>(title))
{
    highlightsWhenPressed = false;
    mySwitch->pin().right(15).centerY();
    mySwitch->onChanged = [this](bool isOn) {
        if (pushDelegate)
            pushDelegate->pushSwitchSetStateWithFlag(isOn);
    };
}

SetAccountTableViewCellFourStyle::SetAccountTableViewCellFourStyle(const QString& title)
    : SetAccountTableViewCell(title)
{
    highlightsWhenPressed = false;
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->pin().fillX();
}
