/*
 * Steps for the settings forms, which share one pattern: fill the fields, tap the button, close
 * the alert. submitSmsCode is built from the other two helpers.
 */
#include "support/SettingsSteps.h"

#include "core/LoginGate.h"

void openPersonalCentre(const QString& account)
{
    launch();
    if (!isSignedIn())
        signIn(account);
    tap("账户");
    tap("个人中心");
}

void acknowledge(const QString& message)
{
    EXPECT_TRUE(sees(message));
    tap("确定");
}

void submitForm(const QList<std::pair<QString, QString>>& fields, const QString& button)
{
    for (const auto& [field, text] : fields)
        type(field, text);
    tap(button);
}

void submitSmsCode(const QString& button)
{
    tap("免费获取动态码");
    acknowledge("动态码已发送");
    // The code is read after the alert has confirmed the sending, so it is the new one.
    submitForm({{"请输入动态码", world().lastSmsCode}}, button);
}
