// The course of one apple, on its drop clock: it falls, bounces and rolls toward the hedgehog,
// which walks over, lifts it onto its back, carries it home and tosses it into the basket.

#include "themes/pommes/pommes.h"

#include <algorithm>
#include <cmath>

namespace pommes {

// Depends on nothing but its arguments, so a moment can be computed without the ones before it.
// The times build on one another, and arrival is held to 2.3 or later because the apple rolls
// until 2.2.
Drop drop_state(Vec2 slot, double s, int aw)
{
    Drop r;
    r.s = s;
    const double x0 = slot.x, y0 = slot.y;
    // The roll covers at most 12 px and ends short of HX, sooner for a wider apple.
    r.xs = std::min(x0 + 12, HX - 22 - (aw - 14) / 2.0);
    const double xb = x0 + std::clamp(r.xs - x0, -3.0, 3.0);
    r.d = std::max(0.0, (HX - 16 - aw / 2.0) - r.xs);
    r.walk = r.d / SPEED;
    r.t_arrive = std::max(2.3, 1 + r.walk);
    r.t_back = r.t_arrive + 0.5;
    r.t_home = r.t_back + r.walk;
    r.t_done = r.t_home + 0.5;
    r.done = s >= r.t_done;
    // Starts at 2 because the bounce has already used 0 and 1, so the rotation does not jump back
    // when the roll begins.
    auto turns = [&](double x) { return 2 + trunc_int(std::abs(x - x0) / 3); };
    if (s < 0.7) {
        const double f = s / 0.7;
        r.pos = { x0, y0 + (GY - y0) * f * f };
    } else if (s < 1.2) {
        const double f = (s - 0.7) / 0.5;
        r.pos = { double(round_int(x0 + (xb - x0) * f)), GY - 5 * std::sin(PI * f) };
        r.rot = trunc_int(2 * f);
    } else if (s < 2.2) {
        const double f = s - 1.2;
        const double x = xb + (r.xs - xb) * (1 - (1 - f) * (1 - f));
        r.pos = { double(round_int(x)), double(GY) };
        r.rot = turns(x);
    } else if (s < r.t_arrive) {
        r.pos = { r.xs, double(GY) };
        r.rot = turns(r.xs);
    } else if (s < r.t_arrive + 0.4) {
        const double f = (s - r.t_arrive) / 0.4;
        r.pos = { r.xs, GY - 12 * std::sin(PI * f / 2) };
        // The apple changes to the back halfway through the lift of 0.4.
        r.on_back = s >= r.t_arrive + 0.2;
    } else if (s < r.t_home) {
        r.on_back = true;
    } else if (s < r.t_done) {
        r.into = (s - r.t_home) / (r.t_done - r.t_home);
    }
    return r;
}

Hog hog_state(const Drop* drop, double t, Between between)
{
    Hog h;
    if (drop && !drop->done) {
        const Drop& d = *drop;
        // Counted back from the arrival, so that walking d at SPEED ends exactly at t_arrive. With
        // d = 0 the two times coincide and the walk is skipped.
        const double start = d.t_arrive - d.walk;
        if (d.s < start) {
            h.mode = HogMode::Look;
        } else if (d.s < d.t_arrive) {
            h.mode = HogMode::Walk;
            h.pos.x = HX - (d.s - start) * SPEED;
        } else if (d.s < d.t_back) {
            h.mode = HogMode::Happy;
            h.pos.x = HX - d.d;
        } else if (d.s < d.t_home) {
            h.mode = HogMode::Walk;
            h.facing = Facing::Right;
            h.pos.x = HX - d.d + (d.s - d.t_back) * SPEED;
        } else {
            h.mode = HogMode::Happy;
            h.facing = Facing::Right;
        }
    } else if (between == Between::Dancing) {
        h.mode = HogMode::Dance;
    } else if (between == Between::Running) {
        h.mode = posmod(t, 5) < 3 ? HogMode::Look : HogMode::Idle;
    } else if (posmod(t, 4) > 2) {
        h.facing = Facing::Right;
    }
    return h;
}

}
