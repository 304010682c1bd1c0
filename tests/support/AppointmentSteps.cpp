/*
 * Leads a test through the appointment zone and its form, and gives access to the sandbox's own
 * record of appointments.
 */
#include "support/AppointmentSteps.h"

sandbox::Appointments& appointments()
{
    return world().state<sandbox::Appointments>();
}

void openAppointmentZone(const QString& mobile)
{
    signIn(mobile);
    tap("预约专区");
}

void openAppointment(const sandbox::Appointment& appointment)
{
    // The row shows date and time on two lines, so the space between them becomes a line break.
    tap(sandbox::timeText(appointment.time).replace(' ', '\n'));
}

void fillAppointmentForm(const QString& rate, const QString& term, const QString& amount)
{
    type("年化收益率", rate);
    tap("有效期");
    tap(term);
    tap("确定");
    type("投标金额", amount);
}
