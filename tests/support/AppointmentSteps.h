#pragma once

#include "sandbox/Appointments.h"
#include "support/Paying.h"

/// The sandbox's appointments.
sandbox::Appointments& appointments();
/// Signs in, and opens the appointment zone from the home tab.
void openAppointmentZone(const QString& mobile = sandbox::demoMobile);
/// Taps the appointment's row in the zone.
void openAppointment(const sandbox::Appointment& appointment);
void fillAppointmentForm(const QString& rate = "8", const QString& term = "90天", const QString& amount = "5000");
