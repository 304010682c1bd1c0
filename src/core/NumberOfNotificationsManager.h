#pragma once

#include "core/models/IGetRMessageModel.h"

/// What the unread counts show on the home tab. That tab's root screen derives from it, and is told only once its view
/// is built.
class UnreadHomeTab {
public:
    virtual ~UnreadHomeTab() = default;

    /// Hands the notice bar its item, "title|address".
    virtual void setNoticeAndUrlString(const QString& item, const messagesModel& messageModel) = 0;
    /// Shows the notice bar.
    virtual void RecommendPublicNoticeViewHaveAction() = 0;
    /// Hides the notice bar.
    virtual void RecommendPublicNoticeViewCancelAction() = 0;
    virtual void setHotActivityDotHidden(bool hidden) = 0;
};

/// The same for the account tab's root screen.
class UnreadAccountTab {
public:
    virtual ~UnreadAccountTab() = default;

    /// Redraws the menu's dots.
    virtual void setNotificationPoint() = 0;
};

/// Holds the unread counts, and shows them as the badges of three tabs and of the app's icon.
class NumberOfNotificationsManager {
public:
    using Model = std::optional<IGetRMessageModel>;

    static NumberOfNotificationsManager& shareNumberOfNotificationsManager();

    // `isNew` is true for an answer of the service, false for a group restored at start-up.
    void setInvestModel(const Model& model, bool isNew);
    void setDiscoveryModel(const Model& model, bool isNew);
    /// Account counts add up, where the others replace each other.
    void setAccountModel(const Model& model, bool isNew);
    /// Forgets the account group, for a user who has just signed in.
    void removeAcountPoint();

    /// Keeps the three groups for the next start.
    void archive() const;
    void restore();

    // What the user has seen. Each lowers the group's count and the badges.
    /// The notice that the bar shows; it is not shown again.
    void dismissNotice();
    /// Every unread hot activity; they are not counted again.
    void markHotActivitiesOpened();
    /// The first discovery entry of this type; its items are not counted again.
    void clearDiscoveryEntry(const QString& type);
    void clearAccountEntries(const QStringList& types);
    /// Whether an account entry of one of these types has items.
    bool hasAccountEntries(const QStringList& types) const;
    bool hasDiscoveryEntry(const QString& type) const;

    void addFinancingNumbers(qint64 n);
    void addRecommendNumbers(qint64 n);
    void addAccountNumbers(qint64 n);
    void subFinancingNumbers(qint64 n) { addFinancingNumbers(-n); }
    void subRecommendNumbers(qint64 n) { addRecommendNumbers(-n); }
    void subAccountNumbers(qint64 n) { addAccountNumbers(-n); }

    qint64 numbersAtFinancing() const { return m_financing; }
    qint64 numbersAtRecommend() const { return m_recommend; }
    qint64 numbersAtAccount() const { return m_account; }
    qint64 numbersAtIcon() const;

    Model investModel;
    Model discoveryModel;
    Model accountModel;

private:
    QString m_shownNotice;
    qint64 m_financing = 0;
    qint64 m_recommend = 0;
    qint64 m_account = 0;
};
