/*
 * Shows a record of trial money received: source, time and status stamp on one line, and a white
 * card below with the amount and its expiry. The constructor places everything once, and
 * reloadViewData then fills it for each record, changing only the width of the source, which the
 * time label follows.
 */
#include "rewards/trial/ExperienceGetRecordTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

ExperienceGetRecordTableViewCell::ExperienceGetRecordTableViewCell()
    : RewardTimelineCell(Colors::grey(243), Colors::green)
    , getTypeLabel(add<Label>("", 13))
    , getTimeLabel(add<Label>("", 13, Colors::grey99))
    , getStatus(add<ImageView>())
    , accountValueLabel(addEntry("体验金(元):", 10))
    , validityValueLabel(addEntry("有效期:", 35))
{
    getTypeLabel->pin().left(30).top(10).height(20);
    getStatus->pin().right(10).size(50, 20).centerYOn(getTypeLabel);
    getTimeLabel->pin().after(getTypeLabel, 5).before(getStatus, 5).matchY(getTypeLabel);
    getTimeLabel->setShrinksToFit(true);
    // The card ends at 40 + 70 = 110, which leaves 10 of the row height of 120 free below it.
    whiteView->pin().top(40).height(70);
}

Label* ExperienceGetRecordTableViewCell::addEntry(const QString& caption, qreal top)
{
    auto* title = whiteView->add<Label>(caption, 16, Colors::grey99);
    title->pin().left(15).top(top).height(25);
    auto* value = whiteView->add<Label>("", 15, Colors::grey55);
    value->pin().after(title, 10).right(10).matchY(title);
    value->setShrinksToFit(true);
    return value;
}

void ExperienceGetRecordTableViewCell::reloadViewData(const FinancialGoldEarnRecordModel& record)
{
    getTypeLabel->setText(record.source);
    // A long source leaves room for the time.
    getTypeLabel->pin().width(std::min(getTypeLabel->naturalSize().width(), screenWidth() - 190));
    // In a row 375 wide the source ends at 30 + 185 = 215 at most and the stamp starts at 315, so
    // the time keeps at least 90 between its two gaps of 5.
    getTimeLabel->setText(record.ctime);
    accountValueLabel->setText(record.money);
    validityValueLabel->setText(record.tyj_expire_time);

    static const QHash<QString, QString> stamps{{"已使用", "zup_rrte@2x.png"}, {"使用中", "zup_tiyanjin_useing"}};
    // Any other info gives an empty name, which clears the stamp a reused cell had before.
    const QString stamp = stamps.value(record.info);
    getStatus->setImage(stamp.isEmpty() ? Picture() : Picture(stamp));
    getStatus->setAccessibleName(stamp.isEmpty() ? Text() : record.info);
}
