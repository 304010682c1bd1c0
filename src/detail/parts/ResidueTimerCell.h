#pragma once

#include "platform/Views.h"

/// A row with one short title in a box. Rows join into one box by leaving out the lines between them.
class ResidueTimerCell : public TableCell {
public:
    ResidueTimerCell();

    void reloadCellTitle(const QString& title, bool showTop, bool showBottom);

private:
    View* m_topLine;
    View* m_bottomLine;
    Label* m_title;
};
