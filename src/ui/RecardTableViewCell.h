#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/TableView.h"

/// One line of a record's detail: a title and its value, and a "查看" button for the owner to show.
class RecardTableViewCell : public TableCell {
public:
    static constexpr qreal rowHeight = 40;

    RecardTableViewCell();

    void prepareForReuse() override;

    Label* const title;
    Label* const content;
    Button* const button;
};
