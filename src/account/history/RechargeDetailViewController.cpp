/*
 * Turns one recharge into titled lines and shows them in a table. Which lines appear is decided in
 * `linesOf` from the record's status. The screen sends no request of its own; it works from the
 * model it was built with.
 */
#include "account/history/RechargeDetailViewController.h"

#include "account/history/RecordDetailTable.h"

namespace {

constexpr auto missing = "--";

QString channelName(const QString& channel)
{
    static const QMap<QString, QString> names = {
        {"xianxia", "线下转账"}, {"shenfut", "盛付通"}, {"yilian", "易联支付"}, {"lianlian", "连连支付"}};
    // A channel that is not in the map shows "--".
    return names.value(channel, missing);
}

QList<RecordDetailTable::Line> linesOf(const RechargeDetailModel& record)
{
    // Without a status there are no lines, and the table, whose height follows its line count,
    // takes up no space.
    if (!record.status.isPresent())
        return {};
    const bool succeeded = record.status == RechargeStatus::succeeded;
    const bool failed = record.status == RechargeStatus::failed;
    // These three lines open the list for any status. Success adds four, making seven, and failure
    // adds five, making eight; another status stays at three, with "--" as its outcome.
    QList<RecordDetailTable::Line> lines = {
        {"申请时间:", record.ctime.orElse(missing), RecordDetailTable::timeColor},
        {"状态:",
         succeeded    ? "成功"
             : failed ? "失败"
                      : missing},
        {"充值金额(元):", record.amount.orElse(missing), RecordDetailTable::amountColor},
    };
    const auto add = [&](const QString& title, const Text& value) { lines.append({title, value.orElse(missing)}); };
    if (succeeded) {
        add("实际到账金额（元）:", record.real_amount);
        add("处理时间:", record.verifytime);
        add("支付流水号:", record.ticket_no);
        add("处理备注:", record.deal_bak);
    } else if (failed) {
        add("充值方式:", channelName(record.channel));
        add("转帐银行:", record.bank_name);
        add("申请备注:", record.bak);
        add("处理时间:", record.verifytime);
        add("处理备注:", record.deal_bak);
    }
    return lines;
}

} // namespace

void RechargeDetailViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setTitle("充值");
    view()->add<RecordDetailTable>(linesOf(detailModel));
}
