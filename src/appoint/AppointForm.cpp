/*
 * Checks the typed text and returns the first message that applies. The format of the rate and the
 * whole check of the amount come first; a missing term, an unfinished or missing rate and the
 * product follow.
 */
#include "appoint/AppointForm.h"

#include "platform/Text.h"

namespace {

constexpr qint64 amountStep = 1'000;
constexpr qint64 maximumAmount = 100'000;

QString rateFormatError(const QString& rate)
{
    if (rate.isEmpty())
        return {};
    if (rate.startsWith('0'))
        return "第一个数字不能为0";
    if (rate.startsWith('.'))
        return "第一个数字不能为小数点";
    if (!rate.front().isDigit())
        return "您输入的格式不正确";
    if (rate.count('.') > 1)
        return "您输入的小数点有误";
    // Takes what follows the first dot: "8.25" leaves two characters and passes, "8.255" leaves
    // three. The check before has ruled out a second dot.
    if (rate.section('.', 1).size() > 2)
        return "您最多输入两位小数";
    return {};
}

QString amountError(const Text& amount)
{
    if (amount.isEmpty())
        return "请设置预约金额";
    const qint64 yuan = amount.integer();
    if (yuan < amountStep)
        return "最小预约金额不能少于1000元";
    if (yuan > maximumAmount)
        return "自动投标目前最大投资金额为10万元，请修改金额，谢谢。";
    // 3000 passes, while 2500 leaves a remainder of 500.
    if (yuan % amountStep != 0 || !Decimal::parse(amount))
        return "1000递增";
    return {};
}

} // namespace

QString checktextInput(const AppointForm& form)
{
    for (const QString& error : {rateFormatError(form.rate), amountError(form.amount)}) {
        if (!error.isEmpty())
            return error;
    }
    if (form.term.isEmpty())
        return "请设置预约项目期限";
    // "8." gets through `rateFormatError`, as nothing follows its dot, and is caught only here.
    if (form.rate.endsWith('.'))
        return "设置预约年化收益率有误";
    if (form.rate.isEmpty())
        return "请设置预约年化收益率";
    if (!form.isProductChosen)
        return "请选择预约产品";
    return {};
}
