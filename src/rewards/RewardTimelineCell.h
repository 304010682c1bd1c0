#pragma once

#include "platform/TableView.h"

/// A record as one step of a time line: a dot on a stroke that joins the next row's, beside a white card.
class RewardTimelineCell : public TableCell {
protected:
    /// The dot starts 10 from the top. The card still needs its top and height.
    RewardTimelineCell(const QColor& background, const QColor& lineColor);

    View* const roundView;
    View* const whiteView;
};
