/*
 * Builds the two kinds of article row on a shared white card. The base class creates the card and
 * its three labels, the subclasses place them, and infomationCellReloadWithDic fills them for an
 * article.
 */
#include "news/information/InformationCenterTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

// The labels are added to card, so card must stay declared before them: members are initialised in
// the order of their declaration.
InformationCenterTableViewCell::InformationCenterTableViewCell()
    : card(add(Qt::white))
    , titleLab(card->add<Label>("", 15, Colors::grey(69)))
    , subTitleLab(card->add<Label>("", 12, Colors::grey(143)))
    , timeLab(card->add<Label>("", 12, Colors::grey(143), Qt::AlignRight))
{
    setBackgroundColor(Qt::transparent);
    highlightsWhenPressed = false;
    card->setBorder(0.5, Colors::greyE8);
    // With 5 above it, the card's 70 add up to the rowHeight of 75.
    card->pin().fillX(6).top(5).height(70);
    // A row shows the start of an article; the article itself has the rest.
    titleLab->setElides(true);
    subTitleLab->setElides(true);
}

InformationCenterTableViewCellOne::InformationCenterTableViewCellOne()
{
    timeLab->pin().right(10).top(13).height(15);
    // The title ends 6 before the time, so a long headline is cut short and does not run under it.
    titleLab->pin().left(10).before(timeLab, 6).top(10).height(19);
    subTitleLab->setNumberOfLines(2);
    subTitleLab->pin().fillX(10).top(32).height(30);
}

void InformationCenterTableViewCellOne::infomationCellReloadWithDic(const InformationListModel& item)
{
    titleLab->setText(item.title);
    subTitleLab->setText(item.content);
    timeLab->setText(item.time_display);
}

InformationCenterTableViewCellSecond::InformationCenterTableViewCellSecond()
    : contentImg(card->add<ImageView>(Picture(), ContentMode::AspectFill))
{
    // The picture ends at 10 + 82 = 92, and the texts beside it start at 102.
    contentImg->setFrame(10, 10, 82, 50);
    titleLab->setNumberOfLines(2);
    titleLab->pin().left(102).right(17).top(9).height(38);
    timeLab->pin().right(15).top(50).height(15);
    subTitleLab->pin().left(102).before(timeLab, 6).matchY(timeLab);
}

void InformationCenterTableViewCellSecond::infomationCellReloadWithDic(const InformationListModel& item,
                                                                       bool showsSource)
{
    // The large label takes the article's content here, not its title as in the other cell.
    titleLab->setText(item.content);
    subTitleLab->setText(item.source);
    // Set on each reload, as a reused cell may have hidden the source before. The time is pinned
    // to the right edge and stays in place either way.
    subTitleLab->setVisible(showsSource);
    timeLab->setText(item.time_display);
    // Without a thumbnail the picture is cleared, or a reused cell would keep its former
    // article's. An address is expected to start with "//", since the scheme is put in front.
    if (item.thumb.url.isEmpty())
        contentImg->setImage({});
    else
        contentImg->setImageUrl("http:" + item.thumb.url);
}
