/*
 * Builds a white box whose side lines stay, while reloadCellTitle shows or hides the top and
 * bottom ones for each row.
 */
#include "detail/parts/ResidueTimerCell.h"

#include "Tools/Colors.h"

ResidueTimerCell::ResidueTimerCell()
{
    highlightsWhenPressed = false;
    setBackgroundColor(Qt::transparent);
    View* box = add(Qt::white);
    box->pin().fillX(5).fillY();
    box->add(Colors::line)->pin().left().width(1).fillY();
    box->add(Colors::line)->pin().right().width(1).fillY();
    m_topLine = box->add(Colors::line);
    m_topLine->pin().fillX().top().height(1);
    m_bottomLine = box->add(Colors::line);
    m_bottomLine->pin().fillX().bottom().height(1);
    m_title = box->add<Label>("", 13);
    m_title->pin().fillX(7).fillY();
    reloadCellTitle({}, false, false);
}

// Sets the title and both lines on every call, so a cell used again keeps nothing of its former
// row.
void ResidueTimerCell::reloadCellTitle(const QString& title, bool showTop, bool showBottom)
{
    m_title->setText(title);
    m_topLine->setVisible(showTop);
    m_bottomLine->setVisible(showBottom);
}
