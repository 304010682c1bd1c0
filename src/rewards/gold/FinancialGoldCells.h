#pragma once

#include "platform/Label.h"
#include "platform/Pictures.h"
#include "platform/TableView.h"

/// What one row of the financial-gold screen shows.
struct FinancialGoldRow {
    Picture image;
    QString leftTitle;
    StyledText rightTitle;
};

/// An icon, a caption and a value on one line.
class FinancialGoldCell : public TableCell {
public:
    void reload(const FinancialGoldRow& row);

protected:
    explicit FinancialGoldCell(qreal valueInset);

private:
    ImageView* leftImg;
    Label* leftTitleLab;
    Label* rightTitleLab;
};

/// The row that opens a list.
class FinancialGoldCellFirst : public FinancialGoldCell {
public:
    static constexpr qreal rowHeight = 48;

    FinancialGoldCellFirst();
};

/// The row with the extract button.
class FinancialGoldCellSecond : public FinancialGoldCell {
public:
    static constexpr qreal rowHeight = 117;

    FinancialGoldCellSecond();

    Action onExtract;
};
