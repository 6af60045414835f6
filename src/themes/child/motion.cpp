// How the child moves on each render: what each stage plays while the time runs, how an idle
// child looks about, and the finale's crouch, jump and bounces; and the sentence of the moment.

#include "themes/child/child.h"

#include <cmath>

namespace child {
namespace {

    // The finale: a crouch, a jump of 16 pixels, then small bounces that never end.
    int finale_hop(double ft)
    {
        if (ft < 0.3)
            return -2;
        if (ft < 1.1)
            return round_int(16 * std::sin((ft - 0.3) / 0.8 * PI));
        return round_int(4 * std::abs(std::sin(4.5 * (ft - 1.1))));
    }

    int quarter_beat(double t)
    {
        return cycle_frame(4 * t, 2);
    }

}

Movement movement(const TimerState& st, int stage)
{
    const double t = st.t;
    if (st.finished)
        return { { .pose = Pose::Cheer }, finale_hop(st.finish_t) };
    Movement m;
    KidLook& kid = m.look;
    kid.blink = posmod(t + 0.4, 3.3) < 0.15;
    if (!st.running) {
        kid.pose = stage == 3 ? Pose::Read : Pose::Stand;
        const double phase = posmod(t, 6);
        kid.look = phase < 2 ? -1 : phase > 4 ? 1 : 0;
        return m;
    }
    switch (stage) {
    case 0:
        kid.frame = quarter_beat(t); // the rattle goes up and down
        break;
    case 1:
    case 2:
        m.hop = round_int(3 * std::abs(std::sin(4 * t)));
        break;
    case 3:
        kid.pose = Pose::Read;
        kid.frame = posmod(t, 2.4) < 0.3 ? 1 : 0; // a page turns
        break;
    default:
        kid.pose = Pose::Wave;
        kid.frame = quarter_beat(t);
        break;
    }
    return m;
}

std::string_view subtitle(const TimerState& st, int stage)
{
    if (st.finished)
        return st.finish_t < 2 ? "Hourra ! Tout grand !" : "Photo de famille ! C'est fini, bravo !";
    static constexpr std::array<std::string_view, 5> BY_STAGE = {
        "Bébé secoue son hochet…",
        "Petit enfant joue aux cubes…",
        "L'enfant joue au ballon…",
        "Le grand enfant lit un livre…",
        "L'ado écoute de la musique…",
    };
    return BY_STAGE[std::clamp(stage, 0, 4)];
}

}
