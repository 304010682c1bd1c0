/*
 * Keeps three groups of unread messages, and for each a counter that feeds a tab's badge and the
 * icon's total. A setter takes a group, adds its count to the tab through addTo, and drops from
 * new investment and discovery groups what the user has already seen, as listed in the defaults.
 * When single messages go, lower() reduces the group's count and returns the same number for the
 * tab's counter, so both stay in step. archive() writes the reduced groups and restore() reads
 * them back without filtering again.
 */
#include "core/NumberOfNotificationsManager.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/LoginGate.h"
#include "platform/Environment.h"
#include "platform/OutsideServices.h"

#include <span>

namespace {

using Model = NumberOfNotificationsManager::Model;

constexpr auto noticeType = "invest.notice";
constexpr auto hotActivityType = "invest.hot_activity";

constexpr auto investArchive = "investModel";
constexpr auto discoveryArchive = "discoveryModel";
constexpr auto accountArchive = "accountModel";
constexpr auto dismissedNotice = "Key_Invest_One";
constexpr auto openedActivities = "Invest_Local_notificationArray";
constexpr auto seenDiscoveries = "Discover_Local_notificationArray";

/// Held far below the limit of 64 bits, so that no sum of counts overflows.
qint64 countOf(const Model& model)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    return model ? std::clamp(model->count.integer(), -limit, limit) : 0;
}

/// Lowers the group's count, and answers by how much.
qint64 lower(Model& model, qint64 n)
{
    // A group of 5 lowered by 2 becomes "3". Callers pass the result on to the tab's counter, so
    // the group and the tab change by the same amount.
    if (n != 0)
        model->count = QString::number(countOf(model) - n);
    return n;
}

qint64 removeListed(messagesModel& entry, const char* listKey)
{
    const QStringList seen = defaults().texts(listKey);
    return entry.messages.removeIf([&](const QString& item) { return seen.contains(item); });
}

// What is added here is what removeListed() drops when the service sends it again.
void remember(const messagesModel& entry, const char* listKey)
{
    defaults().setTexts(listKey, defaults().texts(listKey) + entry.messages);
}

// A null model gives an empty span, so loops need no check. The span points into the model's own
// list: edits reach the model, but adding or removing entries makes it invalid.
std::span<messagesModel> entriesOf(Model& model)
{
    return model ? std::span(model->messages.data(), model->messages.size()) : std::span<messagesModel>();
}

bool hasItems(const Model& model, const QStringList& types)
{
    return model && std::ranges::any_of(model->messages, [&](const messagesModel& entry) {
               return types.contains(entry.type) && !entry.messages.isEmpty();
           });
}

// A negative n lowers the counts. The icon gets the same change rather than a new total, since it
// covers all three tabs: at 7, an n of -2 leaves 5. Without a shell the count is still kept.
void addTo(qint64& count, qint64 n, HomeTabBarController::Tab tab)
{
    count += n;
    if (HomeTabBarController* shell = AppDelegate::shared().tabShell())
        shell->setBadge(tab, count > 0 ? QString::number(count) : QString());
    outside().system->setIconBadge(outside().system->iconBadge() + n);
}

// Null until the tab has loaded its view, so screens not yet built are left alone.
template <class Tab>
Tab* builtTab(ViewController* HomeTabBarController::*root)
{
    HomeTabBarController* shell = AppDelegate::shared().tabShell();
    return shell && (shell->*root)->isViewLoaded() ? dynamic_cast<Tab*>(shell->*root) : nullptr;
}

} // namespace

NumberOfNotificationsManager& NumberOfNotificationsManager::shareNumberOfNotificationsManager()
{
    return env().shared<NumberOfNotificationsManager>();
}

void NumberOfNotificationsManager::setInvestModel(const Model& model, bool isNew)
{
    // A new group replaces the old one, so only the difference is added: a counter of 3 and a
    // count of 5 add 2. A restored group adds its whole count.
    addFinancingNumbers(countOf(model) - (isNew ? m_financing : 0));
    investModel = model;

    const Text dismissed = defaults().text(dismissedNotice);
    std::optional<messagesModel> notice;
    for (messagesModel& entry : entriesOf(investModel)) {
        // Restored groups skip this, since they were reduced before they were archived.
        if (entry.type == hotActivityType && isNew)
            subFinancingNumbers(lower(investModel, removeListed(entry, openedActivities)));
        if (entry.type != noticeType || entry.messages.isEmpty())
            continue;
        // A notice the user closed earlier is taken out when the service sends it again, instead
        // of being shown.
        if (isNew && dismissed.isPresent() && entry.messages.first() == dismissed) {
            subFinancingNumbers(lower(investModel, 1));
            entry.messages.removeAll(dismissed);
        } else {
            notice = entry;
        }
    }

    // Kept even when the home view is not loaded yet, as dismissNotice() relies on it.
    m_shownNotice = notice ? notice->messages.first() : QString();
    auto* home = builtTab<UnreadHomeTab>(&HomeTabBarController::financingVC);
    if (!home)
        return;
    home->setHotActivityDotHidden(!hasItems(investModel, {hotActivityType}));
    if (!notice)
        return home->RecommendPublicNoticeViewCancelAction();
    home->setNoticeAndUrlString(m_shownNotice, *notice);
    home->RecommendPublicNoticeViewHaveAction();
}

void NumberOfNotificationsManager::setDiscoveryModel(const Model& model, bool isNew)
{
    addRecommendNumbers(countOf(model) - (isNew ? m_recommend : 0));
    discoveryModel = model;
    if (!isNew)
        return;
    for (messagesModel& entry : entriesOf(discoveryModel))
        subRecommendNumbers(lower(discoveryModel, removeListed(entry, seenDiscoveries)));
}

void NumberOfNotificationsManager::setAccountModel(const Model& model, bool isNew)
{
    // Unlike the other two groups, a new one is merged: 2 held and 3 arriving make a counter and a
    // count of 5, with both lists joined.
    addAccountNumbers(countOf(model));
    const Model old = std::exchange(accountModel, model);
    if (isNew && old && accountModel) {
        accountModel->count = QString::number(countOf(old) + countOf(accountModel));
        accountModel->messages << old->messages;
    }
    if (auto* account = builtTab<UnreadAccountTab>(&HomeTabBarController::wealthCtr); account && isSignedIn())
        account->setNotificationPoint();
}

void NumberOfNotificationsManager::removeAcountPoint()
{
    subAccountNumbers(m_account);
    accountModel.reset();
}

void NumberOfNotificationsManager::archive() const
{
    defaults().set(investArchive, toJson(investModel));
    defaults().set(discoveryArchive, toJson(discoveryModel));
    defaults().set(accountArchive, toJson(accountModel));
}

void NumberOfNotificationsManager::restore()
{
    // Passing false adds the whole counts, so this must run on counters still at zero; a second
    // run would count each group twice.
    setInvestModel(fromJson<Model>(defaults().value(investArchive)), false);
    setDiscoveryModel(fromJson<Model>(defaults().value(discoveryArchive)), false);
    setAccountModel(fromJson<Model>(defaults().value(accountArchive)), false);
}

void NumberOfNotificationsManager::dismissNotice()
{
    // Emptying the field makes a second call do nothing.
    const QString notice = std::exchange(m_shownNotice, {});
    if (notice.isEmpty())
        return;
    defaults().set(dismissedNotice, notice);
    for (messagesModel& entry : entriesOf(investModel)) {
        if (entry.type == noticeType && entry.messages.removeAll(notice) > 0)
            subFinancingNumbers(lower(investModel, 1));
    }
    if (auto* home = builtTab<UnreadHomeTab>(&HomeTabBarController::financingVC))
        home->RecommendPublicNoticeViewCancelAction();
}

void NumberOfNotificationsManager::markHotActivitiesOpened()
{
    for (messagesModel& entry : entriesOf(investModel)) {
        if (entry.type != hotActivityType)
            continue;
        // Must come before the next line, which empties the list.
        remember(entry, openedActivities);
        subFinancingNumbers(lower(investModel, std::exchange(entry.messages, {}).size()));
    }
    if (auto* home = builtTab<UnreadHomeTab>(&HomeTabBarController::financingVC))
        home->setHotActivityDotHidden(true);
}

void NumberOfNotificationsManager::clearDiscoveryEntry(const QString& type)
{
    const auto entries = entriesOf(discoveryModel);
    const auto entry = std::ranges::find_if(entries, [&](const messagesModel& each) { return each.type == type; });
    if (entry == entries.end())
        return;
    remember(*entry, seenDiscoveries);
    subRecommendNumbers(lower(discoveryModel, entry->messages.size()));
    // Comes last, because the steps above read the entry that this removes.
    discoveryModel->messages.removeAt(entry - entries.begin());
}

void NumberOfNotificationsManager::clearAccountEntries(const QStringList& types)
{
    const auto matches = [&](const messagesModel& entry) { return types.contains(entry.type); };
    // Counts first and removes afterwards, because removing inside the loop would invalidate the
    // span.
    for (const messagesModel& entry : entriesOf(accountModel)) {
        if (matches(entry))
            subAccountNumbers(lower(accountModel, entry.messages.size()));
    }
    if (accountModel)
        accountModel->messages.removeIf(matches);
}

bool NumberOfNotificationsManager::hasAccountEntries(const QStringList& types) const
{
    return hasItems(accountModel, types);
}

bool NumberOfNotificationsManager::hasDiscoveryEntry(const QString& type) const
{
    return hasItems(discoveryModel, {type});
}

void NumberOfNotificationsManager::addFinancingNumbers(qint64 n)
{
    addTo(m_financing, n, HomeTabBarController::Home);
}

void NumberOfNotificationsManager::addRecommendNumbers(qint64 n)
{
    addTo(m_recommend, n, HomeTabBarController::Discover);
}

void NumberOfNotificationsManager::addAccountNumbers(qint64 n)
{
    addTo(m_account, n, HomeTabBarController::Account);
}

qint64 NumberOfNotificationsManager::numbersAtIcon() const
{
    return outside().system->iconBadge();
}
