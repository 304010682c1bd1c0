/*
 * Leads a test through the account tab and the withdrawal form by tapping what the screens show.
 */
#include "support/AccountSteps.h"

void openAccountTab(const QString& account)
{
    signIn(account);
    tap("账户");
}

void openWithdrawal(const QString& account)
{
    openAccountTab(account);
    tap("提现");
}

void pickEntry(int rows)
{
    tap("银行");
    // One key press moves one row: -2 presses Up twice, and 0 applies the current entry.
    for (int step = 0; step < std::abs(rows); ++step)
        pressKey(rows > 0 ? Qt::Key_Down : Qt::Key_Up);
    tap("完成");
}

void openBranches()
{
    tap("开户行");
    tap("浙江省");
    tap("杭州");
}

void submitAmount(const QString& amount)
{
    tap("提现金额");
    typeKeys(amount);
    tap("收起键盘");
    tap("免费提现");
}
