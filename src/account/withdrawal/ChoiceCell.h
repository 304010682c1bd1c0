#pragma once

#include "platform/TableView.h"

/// A row of the province, city, bank and branch lists: a name, with a tick when it is the chosen one.
class ChoiceCell : public TableCell {
public:
    explicit ChoiceCell(qreal fontSize);

    void showChoice(const QString& name, bool isChosen);

private:
    Label* m_name;
    ImageView* m_tick;
};
