#pragma once

#include "platform/Views.h"

/// A row with a small title and, below it, a value of several lines. The host fills the labels.
class DetailSingleRowTwoTableViewCell : public TableCell {
public:
    DetailSingleRowTwoTableViewCell();

    Label* const titleLabel;
    Label* const valueLabel;
};
