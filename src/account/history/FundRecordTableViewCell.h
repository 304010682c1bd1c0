#pragma once

#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/TableView.h"

/// One entry of the fund record index.
class FundRecordTableViewCell : public TableCell {
public:
    FundRecordTableViewCell();

    ImageView* leftImg;
    Label* leftLab;
    Label* rightLab;
};
