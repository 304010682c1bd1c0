/*
 * Works out what follows from a project's stored values: its status at a given moment, its labels
 * and its repayment plan. statusText() builds on statusAt(), and plan() on interestOn().
 */
#include "sandbox/Project.h"

namespace sandbox {

Fen Term::interestOn(Fen principal, Rate rate) const
{
    const qint64 divisor = 10'000 * (unit == Days ? 365 : 12);
    // Adding half the divisor rounds to the nearest fen: 100,000 fen at 850 for 3 months is 2125.5
    // after the addition, so 2125.
    return (principal * rate * count + divisor / 2) / divisor;
}

Status Project::statusAt(const QDateTime& now) const
{
    if (status != Status::Waiting && status != Status::Open)
        return status;
    if (status == Status::Waiting && now < opensAt)
        return Status::Waiting;
    // Checked ahead of the closing time, so a filled project stays full after it.
    if (remaining() <= 0)
        return Status::Full;
    return now < closesAt ? Status::Open : Status::Failed;
}

QString Project::statusText(const QDateTime& now) const
{
    switch (statusAt(now)) {
    case Status::Waiting:
        return !isPreSale ? "待开标" : remaining() > 0 ? "预售中" : "预售结束";
    case Status::Open:
        return "投资中";
    case Status::Full:
        return "已满标";
    case Status::Repaying:
        return "还款中";
    case Status::Ended:
        return "已还款";
    case Status::Failed:
        return "已流标";
    }
    return {};
}

QString Project::typeName() const
{
    if (isFloating)
        return "Lumeo";
    if (family == Family::CompanyPlan)
        return "Kelvo付";
    // The enumerators start at 1, the list at 0. CompanyPlan is 7 and has to be caught above.
    return QStringList{"Ondrel", "Queltra", "Pavix", "Rindo"}.at(int(family) - 1);
}

QString Project::seriesName() const
{
    return QStringList{"Tavlin", "Kolm", "Brisa"}.at(int(series) - 1);
}

QString Project::repayWayText() const
{
    return repayWay == RepayWay::AtMaturity ? "到期还本付息" : "按月付息，到期还本";
}

QList<Instalment> Project::plan(Fen amount, Rate atRate, QDate start) const
{
    QList<Instalment> instalments;
    Fen interestLeft = term.interestOn(amount, atRate);
    if (repayWay == RepayWay::MonthlyInterest && term.unit == Term::Months) {
        // The last instalment takes the remainder: 2125 over 3 months is 708, 708 and 709.
        const Fen monthly = interestLeft / term.count;
        for (int month = 1; month < term.count; ++month, interestLeft -= monthly)
            instalments << Instalment{start.addMonths(month), 0, monthly, amount};
    }
    return instalments << Instalment{term.endFrom(start), amount, interestLeft, 0};
}

} // namespace sandbox
