#pragma once

#include "news/models/InformationModel.h"
#include "platform/TableView.h"

/// The white card of an article's row, with its three texts.
class InformationCenterTableViewCell : public TableCell {
public:
    static constexpr qreal rowHeight = 75;

protected:
    InformationCenterTableViewCell();

    View* card;
    Label* titleLab;
    Label* subTitleLab;
    Label* timeLab;
};

/// The headline over the summary.
class InformationCenterTableViewCellOne : public InformationCenterTableViewCell {
public:
    InformationCenterTableViewCellOne();

    void infomationCellReloadWithDic(const InformationListModel& item);
};

/// The summary beside a thumbnail.
class InformationCenterTableViewCellSecond : public InformationCenterTableViewCell {
public:
    InformationCenterTableViewCellSecond();

    void infomationCellReloadWithDic(const InformationListModel& item, bool showsSource);

private:
    ImageView* contentImg;
};
