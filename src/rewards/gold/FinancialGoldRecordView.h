#pragma once

#include "platform/Label.h"
#include "platform/Pictures.h"
#include "ui/SwipeLoadListView.h"

/// A table of three columns between their headings and a bar with the total.
class FinancialGoldRecordView : public View {
public:
    struct Look {
        /// On a screen 320 wide; the columns grow with the screen.
        qreal firstColumnWidth;
        std::array<QString, 3> headings;
        Picture totalIcon;
        QString totalCaption;
        QColor totalColor;
    };

    FinancialGoldRecordView(const Look& look, const QString& total);

    SwipeLoadListView* const contentTableView;
    View* const nodataNoticeView;

private:
    View* addHeadings(const Look& look);
    View* addTotalBar(const Look& look, const QString& total);
};

/// One row of that table: two lines on the left, the amount, and two lines on the right.
class FinancialGoldRecordCell : public TableCell {
protected:
    explicit FinancialGoldRecordCell(qreal firstColumnWidth);

    /// Left to right, the upper line first.
    void showTexts(const std::array<QString, 5>& texts);

    Label* headContentLab;
    Label* headtimeLab;
    Label* moneyLab;
    Label* stateLab;
    Label* dateLab;
};
