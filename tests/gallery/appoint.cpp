/*
 * Shows the appointment zone, its form, and the detail and success screens. What the zone shows is
 * settled in the sandbox's `appointments()` before a screen opens: an appointment is added for the
 * demo user, or the zone is marked full.
 */
#include "gallery/Gallery.h"

#include "appoint/AppointDetailViewController.h"
#include "appoint/AppointmentSuccessViewController.h"
#include "support/AppointmentSteps.h"

using namespace sandbox;

namespace {

void openZoneWithAppointment()
{
    appointments().add(world().demoUser());
    openAppointmentZone();
}

void openForm()
{
    openAppointmentZone();
    tap("申请预约");
}

} // namespace

TEST_F(Gallery, AppointVC)
{
    openAppointmentZone();
}

TEST_F(Gallery, AppointVC_cancelling)
{
    openZoneWithAppointment();
    tap("取消预约");
}

TEST_F(Gallery, AppointVC_fullAndEmpty)
{
    appointments().isFull = true;
    openAppointmentZone(lowBalanceMobile);
}

TEST_F(Gallery, ApplyofViewController)
{
    openForm();
    tap("有效期说明");
}

TEST_F(Gallery, ApplyofViewController_terms)
{
    openForm();
    tap("有效期");
}

TEST_F(Gallery, ApplyofViewController_modifying)
{
    openZoneWithAppointment();
    tap("等待匹配");
    tap("修改");
}

TEST_F(Gallery, AppointDetailViewController)
{
    openZoneWithAppointment();
    tap("等待匹配");
}

TEST_F(Gallery, AppointDetailViewController_matched)
{
    signIn();
    // The list is kept in a variable because `matched` points into it and is compared with its
    // end.
    const QList<Appointment*> own = appointments().of(world().demoUser());
    const auto matched = std::ranges::find(own, Appointment::Completed, &Appointment::state);
    // Leaves the test when the demo user has no completed appointment, as the end of the list must
    // not be dereferenced below.
    ASSERT_NE(matched, own.end());
    open(new AppointDetailViewController((*matched)->id));
    findView("查看");
}

TEST_F(Gallery, AppointmentSuccessViewController)
{
    signIn();
    open(new AppointmentSuccessViewController);
}
