/*
 * Declares the message row, whose labels are made once in the constructor and only get new texts
 * afterwards.
 */
#pragma once

#include "news/models/NewsModle.h"
#include "platform/TableView.h"

/// A message's title, time and first lines.
class NewsListTableViewCell : public TableCell {
public:
    // Must grow with the constructor's layout: 16 + 16 + 8 + 44 + 8.
    static constexpr qreal rowHeight = 92;

    NewsListTableViewCell();

    void NewsListTableViewCellAssignWithModel(const NewsModle& model);

private:
    Label* newsTypeLbl;
    Label* newsTimelabel;
    Label* newsContentLabel;
};
