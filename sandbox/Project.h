#pragma once

#include "sandbox/Format.h"

#include <QList>

namespace sandbox {

/// Listed first: 8.50% for 3 months, from 100 yuan in steps of 100, no maximum, 27 bids.
inline const QString openProjectId = "2001";
inline const QString newcomerProjectId = "2002";
/// Belongs to an activity that adds 1.00%; takes 1,000 to 20,000 yuan in steps of 1,000.
inline const QString rewardRateProjectId = "2003";
inline const QString floatingProjectId = "2004";
/// Opens ten minutes after the sandbox starts; from 1,000 yuan.
inline const QString countdownProjectId = "2005";
inline const QString preSaleProjectId = "2006";
inline const QString floatingRewardProjectId = "2007";
/// Made from parentProjectId.
inline const QString childProjectId = "2008";
inline const QString restrictedProjectId = "2009";
inline const QString extendableProjectId = "2010";
/// 2,000 yuan are left.
inline const QString nearlyFullProjectId = "2011";
inline const QString soldOutPreSaleProjectId = "2013";
inline const QString fullProjectId = "2014";
inline const QString repayingProjectId = "2016";
inline const QString parentProjectId = "2017";
inline const QString endedProjectId = "2023";
inline const QString failedProjectId = "2028";
/// The company plan's open project and the one that opens after ten minutes.
inline const QString companyProjectId = "2101";
inline const QString companyCountdownProjectId = "2102";

/// The values of "bid_status".
enum class Status { Waiting = 1, Open = 2, Full = 3, Repaying = 4, Ended = 5, Failed = 7 };
/// The values of "prj_type".
enum class Family { Ondrel = 1, Queltra = 2, Pavix = 3, Rindo = 4, CompanyPlan = 7 };
/// The values of "prj_series".
enum class Series { Tavlin = 1, Kolm = 2, Brisa = 3 };
enum class RepayWay { AtMaturity, MonthlyInterest };

struct Term {
    enum Unit { Days, Months };

    int count = 0;
    Unit unit = Months;

    QString unitText() const { return unit == Days ? "天" : "个月"; }
    QString text() const { return QString::number(count) + unitText(); }
    QDate endFrom(QDate start) const { return unit == Days ? start.addDays(count) : start.addMonths(count); }
    Fen interestOn(Fen principal, Rate rate) const;
};

struct Instalment {
    QDate date;
    Fen principal = 0;
    Fen interest = 0;
    Fen restPrincipal = 0;
};

struct Project {
    QString id;
    QString name;
    /// A key of data/businesses.json, which describes the borrower.
    QString business;
    Family family = Family::Ondrel;
    Series series = Series::Tavlin;
    Rate rate = 0;
    Term term;
    RepayWay repayWay = RepayWay::AtMaturity;
    Fen demand = 0;
    Fen raised = 0;
    /// As last set; statusAt() also follows the clock.
    Status status = Status::Open;
    QDateTime opensAt;
    QDateTime closesAt;

    Fen minimum = 100_yuan;
    Fen step = 100_yuan;
    /// 0 for none.
    Fen maximum = 0;
    /// What the platform adds to the rate during an activity.
    Rate rewardRate = 0;
    /// Days by which the borrower may extend the term.
    int extensionDays = 0;
    bool isFloating = false;
    /// Takes orders while it waits for its opening.
    bool isPreSale = false;
    bool isForNewcomers = false;
    /// Listed, but nobody may read or buy it.
    bool isRestricted = false;
    QString parentId;

    Status statusAt(const QDateTime& now) const;
    QString statusText(const QDateTime& now) const;
    QString typeName() const;
    QString seriesName() const;
    QString repayWayText() const;
    Rate yearRate() const { return rate + rewardRate; }
    Fen remaining() const { return demand - raised; }
    /// In whole percent; 100 only when nothing is left.
    int progress() const { return int(raised * 100 / demand); }
    /// How an amount that earns from this day on is paid back.
    QList<Instalment> plan(Fen amount, Rate atRate, QDate start) const;
};

struct Order {
    QString id;
    QString projectId;
    /// Empty for the other investors, who fill the bid histories and have no account.
    QString uid;
    /// The name in the bid history.
    QString bidder;
    Fen amount = 0;
    /// What left the balance: the amount less a red packet or a reduction.
    Fen paid = 0;
    /// The project's rate with every addition.
    Rate rate = 0;
    QDateTime time;
    QString rewardId;
    /// The red packet that was won by shaking.
    QString wonRewardId;
    bool isPreSale = false;
    bool isByAppointment = false;
    /// How many instalments of its plan have been paid.
    int repaidCount = 0;

    QDate interestStart() const { return dayOf(time).addDays(1); }
};

} // namespace sandbox
