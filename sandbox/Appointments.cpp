/*
 * Keeps the appointments of all users in one deque, in the order in which they were added, and
 * seeds it from the demo user's orders. The references and pointers handed out lead into the
 * deque; they stay valid because elements are only ever appended at its end.
 */
#include "sandbox/Appointments.h"

namespace sandbox {

Appointments::Appointments(World& world)
    : m_world(world)
{
    const User& user = world.demoUser();
    const QList<Order*> orders = world.ordersOf(user);
    // Goes backwards, so that the order listed last becomes the first appointment added and thus
    // the last that of() returns.
    for (auto order = orders.rbegin(); order != orders.rend() && m_all.size() < 12; ++order) {
        // The amount is rounded up to whole thousands, from 1,500 to 2,000 yuan, and the rate down
        // to whole hundreds, from 850 to 800, so the order's own rate satisfies the appointment's
        // minimum.
        Appointment& appointment = add(user,
                                       {.amount = ((*order)->amount + 999_yuan) / 1'000_yuan * 1'000_yuan,
                                        .rate = (*order)->rate / 100 * 100,
                                        .days = m_all.size() % 2 ? 30 : 90,
                                        .state = Appointment::Cancelled,
                                        .time = (*order)->time.addSecs(-5'000)});
        if (world.findProject((*order)->projectId)->family == Family::Ondrel) {
            appointment.state = Appointment::Completed;
            appointment.orderIds << (*order)->id;
        }
    }
}

Appointment& Appointments::add(const User& user, Appointment appointment)
{
    appointment.id = m_world.nextId();
    appointment.uid = user.uid;
    // Seeded appointments bring their own time, which must not be overwritten.
    if (!appointment.time.isValid())
        appointment.time = m_world.now();
    return m_all.emplace_back(std::move(appointment));
}

QList<Appointment*> Appointments::of(const User& user)
{
    QList<Appointment*> found;
    for (Appointment& appointment : m_all) {
        if (appointment.uid == user.uid)
            found.prepend(&appointment);
    }
    return found;
}

Appointment* Appointments::activeOf(const User& user)
{
    const QList<Appointment*> own = of(user);
    const auto active = std::ranges::find_if(own, &Appointment::isActive);
    return active == own.end() ? nullptr : *active;
}

} // namespace sandbox
