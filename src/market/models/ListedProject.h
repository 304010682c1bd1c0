/*
 * Adds the time of arrival to a project's row, so that its countdown and stage can be worked out
 * from the clock without asking again. Both change as time passes, so callers should read them
 * when needed and not keep them.
 */
#pragma once

#include "market/models/FinancialManageModle.h"
#include "platform/Clock.h"

/// A project of a list, with the moment from which its countdown runs.
struct ListedProject : FinancialManageModle {
    enum class Stage { Waiting, PreSale, PreSaleOver, Open, Closed };

    /// The projects of an answer that has just arrived.
    static QList<ListedProject> from(const ProjectPage& page)
    {
        QList<ListedProject> projects;
        for (const FinancialManageModle& row : page.list)
            projects << ListedProject{row, now()};
        return projects;
    }

    // Goes through the whole list without stopping at a match, so a project listed twice is
    // updated in both places. An unknown id changes nothing.
    static void setRemind(QList<ListedProject>& projects, const QString& id, const FinancialbillModel& remind)
    {
        for (ListedProject& project : projects) {
            if (project.id == id)
                project.remind = remind;
        }
    }

    // A difference of 90 read 30 seconds after arrival gives 60. The result turns negative once
    // the opening has passed, so callers compare it with zero.
    qint64 secondsUntilOpening() const
    {
        return isWaiting() ? std::max<qint64>(start_bid_time_diff.integer(), 0) - receivedAt.secsTo(now()) : 0;
    }

    Stage stage() const
    {
        if (!isWaiting())
            return isOpen() ? Stage::Open : Stage::Closed;
        // Tested before the countdown, so a pre-sale project stays in a pre-sale stage however
        // much time is left.
        if (is_pre_sale)
            return is_sale_over.boolean() ? Stage::PreSaleOver : Stage::PreSale;
        return secondsUntilOpening() > 0 ? Stage::Waiting : Stage::Open;
    }

    /// In percent.
    Decimal progress() const
    {
        return std::clamp<Decimal>((isWaiting() && is_pre_sale ? pre_sale_schedule : schedule).decimal(), 0, 100);
    }

    // ListedProject{row, now()} fills the base and then this field, so another field declared
    // before it would take the time instead.
    QDateTime receivedAt;
};
