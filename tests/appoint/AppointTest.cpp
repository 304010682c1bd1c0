/*
 * Covers the appointment screens: the application form, the zone with its list of records, the
 * detail page and the way back after success. The form's input rules are checked on their own
 * through checktextInput, and the rest is driven by taps on the running app. A test either
 * prepares the sandbox's appointments or scripts a reply before the action that asks for it, then
 * compares the visible texts, the top screen and the requests sent.
 */
#include "appoint/ApplyofViewController.h"
#include "appoint/AppointDetailViewController.h"
#include "appoint/AppointVC.h"
#include "appoint/AppointmentSuccessViewController.h"
#include "core/BusinessTypeManager.h"
#include "detail/FinancialDetailVC.h"
#include "support/AppointmentSteps.h"

using namespace sandbox;
using testing::Contains;
using testing::IsEmpty;

namespace {

using Appoint = AppTest;
constexpr auto list = "Appoint/appoint_list";

// The scripted answer decides what is shown, so the id 7 need not belong to a stored appointment.
// The script has to be queued before the screen opens and asks.
void showDetail(const QJsonObject& data)
{
    service().script("Appoint/view", Fault::answer(Reply::ok(data)));
    open(new AppointDetailViewController("7"));
}

QString fieldText(const QString& name)
{
    // The cast is unchecked, so the name must belong to a TextField that is on screen.
    return static_cast<TextField*>(findView(name))->text();
}

} // namespace

TEST(AppointFormCheck, GivesOneMessage)
{
    const QString tooMuch = "自动投标目前最大投资金额为10万元，请修改金额，谢谢。";
    // Rows with several mistakes fix the order of the checks: with everything missing the amount
    // is named, but a rate of 0.5 is named before a missing amount, and an unticked product only
    // after an amount below 1000. The fraction does not count towards the step of 1000, so 2000.5
    // passes and 1500 does not. A 1 with 45 zeros is beyond a 64-bit integer and must still be
    // called too large.
    const std::pair<AppointForm, QString> cases[] = {
        {{true, "8.25", "90天", "100000"}, ""},
        {{true, "8", "90天", "2000.5"}, ""},
        {{false, "8", "90天", "1000"}, "请选择预约产品"},
        {{false, "", "90天", "1000"}, "请设置预约年化收益率"},
        {{true, "8.", "90天", "1000"}, "设置预约年化收益率有误"},
        {{true, "8.", "", "1000"}, "请设置预约项目期限"},
        {{false, "", "", ""}, "请设置预约金额"},
        {{true, "0.5", "", ""}, "第一个数字不能为0"},
        {{true, ".5", "90天", "1000"}, "第一个数字不能为小数点"},
        {{true, " 8", "90天", "1000"}, "您输入的格式不正确"},
        {{true, "8.1.2", "90天", "1000"}, "您输入的小数点有误"},
        {{true, "8.123", "90天", "1000"}, "您最多输入两位小数"},
        {{false, "8", "90天", "999"}, "最小预约金额不能少于1000元"},
        {{true, "8", "90天", "100001"}, tooMuch},
        {{true, "8", "90天", "1" + QString(45, '0')}, tooMuch},
        {{true, "8", "90天", "1500"}, "1000递增"},
        {{true, "8", "90天", "1000.5.5"}, "1000递增"},
        {{true, "8", "90天", "1000 000"}, "1000递增"},
    };
    for (const auto& [form, message] : cases)
        EXPECT_EQ(checktextInput(form), message) << form.rate << " / " << form.amount;
}

TEST_F(Appoint, TheFormTakesNumbersAndATermFromTheWheel)
{
    signIn();
    open(new ApplyofViewController);
    // The field keeps digits and the point and drops the rest, so these characters leave 12.5.
    type("年化收益率", "-1a2,.5");
    EXPECT_EQ(fieldText("年化收益率"), "12.5");

    tap("有效期");
    // The 90 days picked here are given up by the cancel. The wheel starts afresh the next time,
    // so confirming at once yields 30 days.
    tap("90天");
    tap("取消");
    EXPECT_EQ(fieldText("有效期"), "");
    tap("有效期");
    tap("确定");
    EXPECT_EQ(fieldText("有效期"), "30天");

    type("投标金额", "1000");
    // The product starts ticked, so this tap unticks it and the one after the refusal ticks it
    // again.
    tap("Ondrel");
    tap("立即申请");
    EXPECT_TRUE(sees("请选择预约产品"));
    tap("确定");
    EXPECT_FALSE(seesPaySheet());

    // A refusal leaves the values for another try.
    tap("Ondrel");
    tap("立即申请");
    enterPayPassword();
    tap("确认");
    // The rate of 12.5 passes the form's own checks; the limit of 12.00% is applied only once the
    // pay password has been entered.
    EXPECT_TRUE(sees("预约年化收益率须在12.00%以内"));
    tap("确定");
    EXPECT_EQ(fieldText("年化收益率"), "12.5");
}

TEST_F(Appoint, TheModificationFormCancelsAndStays)
{
    // Kept as a reference, so that the state read further down is the one the cancellation left in
    // the sandbox.
    const Appointment& appointment = appointments().add(world().demoUser());
    openAppointmentZone();
    openAppointment(appointment);
    tap("修改");
    tap("取消");
    tap("确认取消");
    EXPECT_TRUE(sees("预约取消成功"));
    tap("确定");
    EXPECT_EQ(appointment.state, Appointment::Cancelled);
    EXPECT_TRUE(topScreen<ApplyofViewController>());
    tap("返回");
    // The page under the form must have taken up the cancellation, as it now offers a new
    // application.
    EXPECT_TRUE(sees("重新发起预约"));
}

TEST_F(Appoint, TheRecordsPageAndAFailedPageIsAskedForAgain)
{
    openAppointmentZone();
    SwipeLoadListView* table = onScreen<AppointView>()->contentView;
    // The next page is loaded by a drag past the end, so the table is first put at its lowest
    // offset.
    const auto pullUp = [table] {
        table->setContentOffset(table->offsetRange().bottomLeft());
        drag(table, {0, -220});
    };
    EXPECT_EQ(table->numberOfRows(0), 10);

    service().script(list, Fault::answer(Reply::refused("系统繁忙")));
    pullUp();
    EXPECT_FALSE(sees("系统繁忙"));
    EXPECT_FALSE(table->isLoading());
    pullUp();
    // The first page, the refused one and its repetition make three requests. A refusal must not
    // advance the page counter, or the last would ask for page 3 and rows 11 and 12 would be lost.
    EXPECT_EQ(sent(list).size(), 3);
    EXPECT_EQ(lastSent(list)["page"], "2");
    EXPECT_EQ(table->numberOfRows(0), 12);
    EXPECT_TRUE(table->reachedTheEnd());

    // Pulling down at the top starts over with the ten rows of page 1 and does not ask for
    // Appoint/index again.
    table->setContentOffset({});
    drag(table, {0, 220});
    EXPECT_EQ(table->numberOfRows(0), 10);
    EXPECT_EQ(sent("Appoint/index").size(), 1);
}

TEST_F(Appoint, AFullZoneWithoutRecordsOpensNothing)
{
    appointments().isFull = true;
    openAppointmentZone(lowBalanceMobile);
    tap("暂无数据");
    tapAt(findView("人数达上限,请等待")->mapTo(appWindow(), QPoint(20, 20)));
    EXPECT_TRUE(topScreen<AppointVC>());
}

TEST_F(Appoint, AnAppointmentWithoutARecordIsNotCancelled)
{
    // The answer claims an appointment but carries no record, so five places show the placeholder,
    // and the cancellation must stop before it sends anything.
    service().script("Appoint/index", Fault::answer(Reply::ok(QJsonObject{{"is_has_appoint", 1}})));
    openAppointmentZone();
    EXPECT_EQ(visibleTexts().count("暂无数据"), 5);
    tap("取消预约");
    tap("确认取消");
    EXPECT_TRUE(sees("未找到预约记录"));
    EXPECT_THAT(sent("Appoint/cancel"), IsEmpty());
}

TEST_F(Appoint, TheStatusDecidesTheDetailsButtons)
{
    const QStringList buttons = {"取消", "修改", "重新发起预约", "人数达上限,请等待"};
    // Being full changes nothing at status 2, but at status 4 a notice stands where status 3, with
    // room left, offers a new application. Status 7 shows that a value outside the handled ones
    // yields no button.
    const std::tuple<const char*, const char*, QStringList> cases[] = {{"0", "0", {}},
                                                                       {"2", "1", {"取消", "修改"}},
                                                                       {"3", "0", {"重新发起预约"}},
                                                                       {"4", "1", {"人数达上限,请等待"}},
                                                                       {"7", "0", {}}};
    signIn();
    for (const auto& [status, isFull, expected] : cases) {
        showDetail({{"status", status}, {"is_limit_apply", isFull}});
        for (const QString& button : buttons)
            EXPECT_EQ(visibleTexts().contains(button), expected.contains(button)) << status << button;
    }
    // These answers hold no amount, and the unit must not stand there alone.
    EXPECT_FALSE(sees("元"));
}

TEST_F(Appoint, TheDetailShowsWhatWasMatchedAndOpensItsProject)
{
    signIn();
    // A rate of -1 is shown as a dash, and the string among the projects is skipped. Of the two
    // projects only 2016, the one with invest_money, gets a link, hence the single count below.
    showDetail({{"amount", "3,000"},
                {"appoint_income_rate", "-1"},
                {"prj_list",
                 QJsonArray{QJsonObject{{"prj_id", "2016"}, {"invest_money", "3,000.00"}}, "stray",
                            QJsonObject{{"prj_id", "2001"}, {"invest_time", "2026-03-01"}}}}});
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"3,000元", "-", "2026-03-01"}));
    EXPECT_EQ(visibleTexts().count("查看"), 1);
    tap("查看");
    EXPECT_TRUE(topScreen<FinancialDetailVC>());
    EXPECT_THAT(lastSent("Invest/pdetail").fields.values(), Contains("2016"));
    EXPECT_EQ(BusinessTypeManager::sharedBusinessManager().fetchCurrentType(), Flow::fromInvestToDetail);
}

TEST_F(Appoint, ARefusedDetailOrReapplicationSaysWhy)
{
    // Taken before another appointment is added, so that it stays the id of the old one. The added
    // one is in force and makes the service refuse the new application.
    const QString ended = appointments().of(world().demoUser()).first()->id;
    appointments().add(world().demoUser());
    signIn();
    open(new AppointDetailViewController("1"));
    EXPECT_TRUE(sees("预约记录不存在"));
    tap("确定");

    open(new AppointDetailViewController(ended));
    tap("重新发起预约");
    enterPayPassword();
    tap("确认");
    EXPECT_TRUE(sees("提示"));
    EXPECT_TRUE(sees("您已有生效中的预约"));
}

TEST_F(Appoint, TheWayBackFindsTheZoneOrGoesOneScreenBack)
{
    signIn();
    // No zone lies below the success screen here, so the way back ends at the page before it. In
    // the second half an AppointVC is open, and the way back passes over the detail to reach it.
    stage("前一页");
    open(new AppointmentSuccessViewController);
    tap("查看记录");
    EXPECT_EQ(topScreen()->title(), "前一页");

    const Appointment& appointment = appointments().add(world().demoUser());
    open(new AppointVC);
    openAppointment(appointment);
    tap("取消");
    tap("确认取消");
    tap("确定");
    EXPECT_TRUE(topScreen<AppointVC>());
}
