#pragma once

#include "platform/Text.h"
#include "ui/RecardTableViewCell.h"

/// A title and its value, filled in one call.
class RechargeDetailTableViewCell : public RecardTableViewCell {
public:
    RechargeDetailTableViewCell()
    {
        // A long title takes a second line rather than a smaller font than its neighbours.
        title->setShrinksToFit(false);
        title->setNumberOfLines(2);
    }

    /// An absent text leaves its label as it is.
    void rechargeDetailCellAssignWithTitle(const Text& titleText, const Text& contentText,
                                           const QColor& contentColor = Qt::black)
    {
        title->setText(titleText.orElse(title->text()));
        content->setText(contentText.orElse(content->text()));
        content->setTextColor(contentColor);
    }
};
