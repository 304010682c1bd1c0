/*
 * Walks through the appointment screens by tapping and typing on visible texts, then compares what
 * is shown with the requests the sandbox service received. The tests enter through the appointment
 * zone; confirming on the pay sheet is what sends an apply or modify request. The first test
 * carries one appointment's id through modify, cancel and re-apply, so its steps depend on their
 * order. The others cover answers that get lost, a wrong password with a sheet that must come back
 * empty, and what a screen reader is told.
 */
#include "appoint/AppointVC.h"
#include "support/AppointmentSteps.h"

using namespace sandbox;
using namespace testing;

namespace {

using AppointmentJourney = AppTest;
constexpr auto apply = "Appoint/apply";
constexpr auto modify = "Appoint/doEditAppoint";
constexpr auto cancel = "Appoint/cancel";

// Takes the shared fields out so that callers can compare the whole field set with EXPECT_EQ. An
// extra or missing field then fails the test, not just a wrong value.
Params fieldsOf(const QString& action)
{
    Params fields = lastSent(action).fields;
    for (const char* common : {"app_version", "hmsr", "deviceId"})
        fields.remove(common);
    return fields;
}

// The button is tapped twice on purpose: where a caller counts requests afterwards, it also proves
// that the second tap sent nothing more.
void confirmOnPaySheet()
{
    enterPayPassword();
    doubleTap("确认");
}

} // namespace

TEST_F(AppointmentJourney, ApplyModifyCancelAndApplyAgain)
{
    openAppointmentZone();
    EXPECT_TRUE(sees("6.00%-12.00%"));
    EXPECT_TRUE(sees("30-365天"));
    doubleTap("申请预约");
    fillAppointmentForm();
    doubleTap("立即申请");
    for (const char* line : {"预约年化收益率:8%以上", "预约有效期:90天", "预约投资金额:5000元"})
        EXPECT_TRUE(sees(line));
    confirmOnPaySheet();
    EXPECT_TRUE(sees("您已成功申请预约"));
    // Kept in a variable because the modify request further down must carry the same fields with a
    // few changes.
    Params terms{{"safe_pwd", demoPayPassword}, {"appoint_rate", "8"}, {"appoint_day", "90天"},
                 {"appoint_money", "5000"},     {"prj_type_a", "1"},   {"is_agree_agreement", "1"}};
    EXPECT_EQ(fieldsOf(apply), terms);
    EXPECT_EQ(sent(apply).size(), 1);

    doubleTap("查看记录");
    ASSERT_TRUE(topScreen<AppointVC>());
    EXPECT_EQ(topScreen()->title(), "我的预约");
    EXPECT_FALSE(sees("预约人数:"));
    // Read from the sandbox's state, because modify, cancel and re-apply must all name this same
    // id.
    const QString id = appointments().activeOf(world().demoUser())->id;
    tap("等待匹配");
    tap("修改");
    for (const char* prefill : {"8.00", "90天", "5000.00"})
        EXPECT_THAT(visibleTexts(), testing::Contains(prefill));
    type("投标金额", "12000");
    tap("修改");
    confirmOnPaySheet();
    // Adds the id and replaces rate and amount. The untouched rate goes out as the form prefilled
    // it, 8.00 where the first request had 8.
    terms.insert({{"appoint_id", id}, {"appoint_rate", "8.00"}, {"appoint_money", "12000"}});
    EXPECT_EQ(fieldsOf(modify), terms);
    EXPECT_EQ(sent(modify).size(), 1);
    tap("查看记录");
    ASSERT_TRUE(topScreen<AppointVC>());

    tap("12,000.00元");
    tap("取消");
    doubleTap("确认取消");
    EXPECT_TRUE(sees("预约取消成功"));
    tap("确定");
    EXPECT_EQ(fieldsOf(cancel), (Params{{"id", id}}));
    EXPECT_EQ(sent(cancel).size(), 1);
    EXPECT_EQ(topScreen()->title(), "预约专区");

    openAppointment(*appointments().of(world().demoUser()).first());
    tap("重新发起预约");
    EXPECT_TRUE(sees("预约投资金额:12,000.00"));
    confirmOnPaySheet();
    // A re-application sends just the old id and the password, not the terms. The count is 2
    // because the log still holds the first application.
    EXPECT_EQ(fieldsOf(apply), (Params{{"re_apply_id", id}, {"safe_pwd", demoPayPassword}}));
    EXPECT_EQ(sent(apply).size(), 2);
    tap("查看记录");

    // Backing out of the question must send nothing, so the count stays at the 1 from the earlier
    // cancellation.
    tap("取消预约");
    tap("返回");
    EXPECT_EQ(sent(cancel).size(), 1);
    tap("取消预约");
    tap("确认取消");
    tap("确定");
    EXPECT_TRUE(sees("申请预约"));
    EXPECT_FALSE(appointments().activeOf(world().demoUser()));
}

TEST_F(AppointmentJourney, ARequestWhoseAnswerIsLostIsNeverRepeated)
{
    // Expects a screen where the button is visible and the terms are filled in. Each round clears
    // the log first, so the count of 1 covers that round alone, and the closing tap on 返回 leaves
    // the sheet for the next caller.
    const auto losesTheAnswer = [](const QString& action, const QString& button) {
        for (const bool hangs : {true, false}) {
            SCOPED_TRACE(button.toStdString());
            service().clearLog();
            service().script(action, hangs ? Fault::hang() : Fault::drop());
            tap(button);
            confirmOnPaySheet();
            // Moves the clock far enough for the hanging request to be given up with the timeout
            // text.
            advance(31s);
            EXPECT_TRUE(sees(hangs ? "网络连接超时" : "网络连接错误"));
            EXPECT_FALSE(sees("重试"));
            tap("确定");
            // Another minute would bring out a repeat that is sent late, without a tap.
            advance(60s);
            EXPECT_EQ(sent(action).size(), 1);
        }
        tap("返回");
    };
    openAppointmentZone();
    tap("申请预约");
    fillAppointmentForm();
    losesTheAnswer(apply, "立即申请");
    // The service did act, which the zone shows.
    tap("等待匹配");
    tap("修改");
    losesTheAnswer(modify, "修改");
    tap("返回");
    openAppointment(*appointments().of(world().demoUser()).at(1));
    losesTheAnswer(apply, "重新发起预约");
}

TEST_F(AppointmentJourney, AWrongPasswordSendsNothingAndAnAgreementBringsAnEmptySheetBack)
{
    openAppointmentZone();
    tap("申请预约");
    fillAppointmentForm();
    tap("立即申请");
    enterPayPassword("111111");
    tap("确定");
    EXPECT_EQ(payPasswordDots(), 0);

    for (const auto& [name, id] : {std::pair{"预约规则管理", "37"}, {"应收账款转让及回购合同", "17"}}) {
        // Two digits go in first, so that 0 dots on return prove the sheet was emptied and not
        // merely left untouched.
        enterPayPassword("12");
        tap(name);
        EXPECT_EQ(topScreen()->title(), name);
        EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], id);
        tap("返回");
        EXPECT_TRUE(sees("预约投资金额:5000元"));
        EXPECT_EQ(payPasswordDots(), 0);
    }
    EXPECT_THAT(sent(apply), testing::IsEmpty());
    confirmOnPaySheet();
    EXPECT_EQ(sent(apply).size(), 1);
}

TEST_F(AppointmentJourney, AScreenReaderHearsOnlyWhatTheFormAndTheZoneShow)
{
    openAppointmentZone();
    const ScreenReader reader;
    tap("申请预约");
    const QString example = "例如 设置90天,系统自动帮您在90天内循环投资Ondrel项目";
    EXPECT_FALSE(reader.hearsName(example));
    tap("有效期说明");
    EXPECT_TRUE(reader.hearsName(example));
    tap("有效期说明");
    EXPECT_FALSE(reader.hearsName(example));

    // Put straight into the sandbox's state, so the zone has an appointment to show without a pass
    // through the form.
    appointments().add(world().demoUser());
    tap("返回");
    ASSERT_TRUE(sees("我的预约"));
    const QStringList zone = reader.hears(QAccessible::StaticText);
    // Five figures in six places: the last pair stays empty.
    EXPECT_THAT(zone, AllOf(Contains("我的预约年化收益率:"), Contains("成交金额:"), Not(Contains(""))));
    EXPECT_THAT(zone, Not(Contains("下拉可以刷新")));
}
