/*
 * Lays out a message row with fixed positions and fills it from a model; the same labels are
 * written again on each assignment, so no text of an earlier message remains.
 */
#include "news/messages/NewsListTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Label.h"

NewsListTableViewCell::NewsListTableViewCell()
    : newsTypeLbl(add<Label>("", 16))
    , newsTimelabel(add<Label>("", 12, Colors::greyAA, Qt::AlignRight))
    , newsContentLabel(add<Label>("", 14, Colors::black(0.54)))
{
    highlightsWhenPressed = false;
    // The time comes first, as both other labels are placed by it. It spans 16 to 32 and the
    // content 40 to 84, which leaves 8 free at the bottom of a row of 92.
    newsTimelabel->pin().right(16).top(16).height(16);
    newsTypeLbl->pin().left(16).before(newsTimelabel, 8).centerYOn(newsTimelabel).height(20);
    newsContentLabel->setNumberOfLines(2);
    newsContentLabel->pin().fillX(16).below(newsTimelabel, 8).height(44);
    addLine(Colors::black(0.12))->pin().resetY().bottom().height(0.5);
}

void NewsListTableViewCell::NewsListTableViewCellAssignWithModel(const NewsModle& model)
{
    newsTypeLbl->setText(model.remind_title);
    newsTimelabel->setText(model.show_time);
    newsContentLabel->setText(model.remind_message);
}
