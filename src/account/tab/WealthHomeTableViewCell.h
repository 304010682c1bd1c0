#pragma once

#include "platform/TableView.h"

/// One item of the account menu.
struct WealthHomeTableViewCellModel {
    QString Img;
    QString tittle;
    /// The unread entries that light its dot, and that opening it clears.
    QStringList unreadTypes;
    Action open;
    QString rightText;
    /// The red dot shows.
    bool isShow = false;
};

class WealthHomeTableViewCell : public TableCell {
public:
    WealthHomeTableViewCell();

    void setWealthHomeTableViewCellModel(const WealthHomeTableViewCellModel& model, IndexPath path, bool endsSection);

    ImageView* const leftImageView;
    Label* const leftTittleLabel;
    Label* const rightTittleLabel;
    ImageView* const messageImg;

private:
    View* topLineView;
    View* bottomLineView;
};
