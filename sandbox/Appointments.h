#pragma once

#include "sandbox/World.h"

namespace sandbox {

/// A standing order for automatic bids. It holds no money, and only the seeded ones have been matched.
struct Appointment {
    /// The values of "status".
    enum State { Waiting = 1, PartlyMatched, Completed, Cancelled };

    QString id;
    QString uid;
    Fen amount = 5'000_yuan;
    /// The least that it accepts.
    Rate rate = 800;
    int days = 90;
    State state = Waiting;
    QDateTime time;
    /// The orders that it has placed, oldest first.
    QStringList orderIds;

    bool isActive() const { return state == Waiting || state == PartlyMatched; }
};

/// Everybody's appointments. The demo investor starts with twelve that have ended.
class Appointments {
public:
    explicit Appointments(World& world);

    /// Gives the appointment an id and, unless it has one, the present time.
    Appointment& add(const User& user, Appointment appointment = {});
    /// Newest first.
    QList<Appointment*> of(const User& user);
    /// A user has at most one, and it conflicts with investing and withdrawing by hand. Null when there is none.
    Appointment* activeOf(const User& user);

    /// No new application is taken.
    bool isFull = false;

private:
    World& m_world;
    std::deque<Appointment> m_all;
};

} // namespace sandbox
