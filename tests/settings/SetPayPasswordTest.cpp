/*
 * Walks through setting a payment password by keys and taps, from the first entry to the repeated
 * one, then checks what the service received and what the app and the sandbox stored. A full run
 * takes two confirmed entries, and the request goes out after the second.
 */
#include "core/Keys.h"
#include "settings/paypassword/SetPayPasswordAgainViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "support/Paying.h"

namespace {

using SetPayPassword = AppTest;
constexpr auto action = "PayPassword/setPassword";

void presentFlow(const QString& route = {})
{
    topScreen()->presentInStack(new SetPayPasswordViewController(false, route));
    settle();
}

void confirm(const QString& digits)
{
    typeKeys(digits);
    tap("确定");
}

} // namespace

TEST_F(SetPayPassword, NothingIsSentUntilTwoEqualEntriesOfSixDigits)
{
    signIn(sandbox::noPayPasswordMobile);
    presentFlow();
    confirm("24681");
    EXPECT_TRUE(sees("请输入6位数字手机支付密码!"));
    tap("确定");
    tap("收起键盘");
    tap("六位密码");
    // The five digits survived the message, so this makes 246810 and the surplus 9 is dropped. The
    // second entry, 246811, then differs in its last digit.
    confirm("09");

    typeKeys("24681");
    EXPECT_FALSE(findView("确定")->isEnabled());
    confirm("1");
    EXPECT_TRUE(sees("两次手机支付密码不同!"));
    tap("确定");
    tap("重新设置");
    EXPECT_EQ(payPasswordDots(), 0);
    EXPECT_THAT(sent(action), testing::IsEmpty());

    // The seventh digit is dropped, so 1357911 counts as 135791 and the repeat matches it.
    confirm("1357911");
    confirm("135791");
    EXPECT_EQ(world().findUser(sandbox::noPayPasswordMobile)->payPassword, "135791");
    EXPECT_EQ(defaults().text(Keys::isPayCodeSet), "1");
}

TEST_F(SetPayPassword, TheRouteIsNamedARefusalKeepsTheEntryAndASilentSuccessEndsTheFlow)
{
    signIn();
    const std::pair<const char*, const char*> routes[] = {{"", "first"},
                                                          {PayPasswordRoute::identity, "identity"},
                                                          {PayPasswordRoute::bank, "bank"},
                                                          {PayPasswordRoute::question, "sqa"}};
    for (const auto& [route, setType] : routes) {
        presentFlow(route);
        confirm("135791");
        confirm("135791");
        EXPECT_EQ(lastSent(action)["set_type"], setType);
        tap("确定"); // the refusal
        EXPECT_TRUE(topScreen<SetPayPasswordAgainViewController>());
        service().script(action, Fault::answer(Reply::ok()));
        // No digits are typed again, so this sends the entry that the refusal left in place.
        tap("确定");
        EXPECT_FALSE(topScreen()->presentingViewController());
    }
}
