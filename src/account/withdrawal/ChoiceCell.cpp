/*
 * Lays out a table row whose name takes up to two lines and stops 8 short of the tick, which
 * showChoice() shows or hides.
 */
#include "account/withdrawal/ChoiceCell.h"

#include "platform/Views.h"

ChoiceCell::ChoiceCell(qreal fontSize)
    : m_name(add<Label>("", fontSize))
    , m_tick(add<ImageView>("selected.png"))
{
    highlightsWhenPressed = false;
    m_tick->setAccessibleName("已选择");
    m_tick->pin().right(15).centerY();
    m_name->setNumberOfLines(2);
    m_name->pin().left(15).before(m_tick, 8).fillY();
}

void ChoiceCell::showChoice(const QString& name, bool isChosen)
{
    m_name->setText(name);
    m_tick->setVisible(isChosen);
}
