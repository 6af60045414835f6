// The bear's pose of the moment, from the timer state alone: scooping and licking while the
// timer runs, looking about while it stands, and the finale after the end.

#include "themes/ours/ours.h"

#include <cmath>

namespace ours {
namespace {
    // Where the paw is at each key of the scooping cycle.
    struct PawKey {
        // Phase within one cycle, from 0 to 1.
        double u;
        Vec2 at;
    };
    // Phases must rise from 0 to 1, because paw_path takes the first key at or past the phase it
    // is given. The first and last positions are the same so that the cycle repeats without a
    // jump, and the two equal keys at the end hold the paw at the mouth for licking.
    const std::array<PawKey, 8> PAW_KEYS
        = { { { 0, P_MOUTH }, { 0.1, P_ABOVE }, { 0.2, P_DIP }, { 0.27, P_DIP + Vec2 { -3, 1 } }, { 0.34, P_DIP },
            { 0.45, P_ABOVE + Vec2 { -2, -2 } }, { 0.57, P_MOUTH }, { 1.0, P_MOUTH } } };

    // Sets paw, face and honey from one phase of a 2.6-second cycle. The windows are tuned to
    // PAW_KEYS: the dip surrounds the keys at 0.2 to 0.34, honey appears once the paw is in, and
    // licking begins just after the paw reaches the mouth at 0.57. Moving a key means moving its
    // windows.
    void scooping(BearPose& pose, double t, double frac, bool blink)
    {
        double u = posmod(t, 2.6) / 2.6;
        pose.scoop = u;
        pose.paw = paw_path(u);
        pose.dipping = u > 0.17 && u < 0.4;
        pose.paw_honey = u > 0.24 && u < 0.94;
        if (u > 0.07 && u < 0.46) {
            pose.face = Face::look;
        } else if (u > 0.58 && u < 0.96) {
            pose.face = Face::lick;
            pose.tongue = cycle_frame(7 * t, 2);
        } else if (blink) {
            pose.face = Face::blink;
        }
        if (frac > 0.66)
            pose.subtitle = "L'ours goûte le bon miel…";
        else if (frac > 0.33)
            pose.subtitle = "Miam ! Il lèche sa patte…";
        else
            pose.subtitle = "Il reste un fond de miel…";
    }

    void waiting(BearPose& pose, double t)
    {
        // A five-second loop: look until 1.4, blink, rest, lookR from 2.6 to 4.0, blink, rest.
        // Gaps keep the idle face that BearPose starts with.
        double w = posmod(t, 5);
        if (w < 1.4)
            pose.face = Face::look;
        else if (w < 1.55 || (w > 4.0 && w < 4.15))
            pose.face = Face::blink;
        else if (w > 2.6 && w < 4.0)
            pose.face = Face::lookR;
        if (posmod(t, 1) > 0.5)
            pose.paw = P_REST + Vec2 { 0, 1 };
    }

    // Scrapes the empty jar, pats its belly, yawns, then slides off the stump to sleep.
    void finale(BearPose& pose, double t, double ft)
    {
        pose.fat = ft > 1.3;
        if (ft < 1.3) {
            pose.face = Face::oh;
            pose.paw = P_DIP + Vec2 { 1.5 * std::sin(18 * ft), 0 };
            pose.dipping = true;
            pose.subtitle = "Oh ! Le pot est vide !";
        } else if (ft < 3.0) {
            bool pat = cycle_frame(7 * ft, 2) == 0;
            pose.face = Face::happy;
            pose.paw = pat ? Vec2 { 104, 92 } : Vec2 { 103, 88 };
            pose.patting = pat;
            pose.subtitle = "Miam ! Quel gros ventre !";
        } else if (ft < 4.3) {
            pose.face = Face::yawn;
            pose.paw = Vec2 { 90, 58 } + Vec2 { 0, std::sin(3 * ft) };
            pose.subtitle = "L'ours bâille…";
        } else {
            // Slides the bear to SLEEP_OFF with a small hop that is zero at both ends. Halfway, at
            // 4.7 seconds, q is 0.5 and the offset is (-6, 11) plus (0, -6), that is (-6, 5).
            double q = smoothstep(4.3, 5.1, ft);
            pose.face = Face::sleep;
            pose.off = SLEEP_OFF * q + Vec2 { 0, -6 * std::sin(PI * q) };
            // Replaces the breathing that bear_pose set beforehand with a slower one, three
            // seconds long.
            pose.hoff = Vec2 { -2 * q, 2 * q } + Vec2 { 0, posmod(t, 3) > 1.5 ? 1.0 : 0.0 };
            pose.sleep_marks = q >= 1;
            pose.subtitle = "Chut… L'ours fait la sieste.";
        }
    }

}

// Finds the pair of keys around u and eases between them. For u = 0.15 the pair is 0.1 and 0.2,
// the weight is 0.5 and the paw is at (76, 59). A phase beyond the last key gives the last
// position.
Vec2 paw_path(double u)
{
    for (size_t k = 1; k < PAW_KEYS.size(); ++k) {
        const PawKey &a = PAW_KEYS[k - 1], &b = PAW_KEYS[k];
        if (u <= b.u) {
            double w = smoothstep(a.u, b.u, u);
            return a.at + (b.at - a.at) * w;
        }
    }
    return PAW_KEYS.back().at;
}

BearPose bear_pose(const TimerState& st, double frac)
{
    BearPose pose;
    const double t = st.t;
    if (posmod(t, 2.4) > 1.2)
        pose.hoff = { 0, 1 }; // breathing
    // The finished state is tested first, so it wins over the running flag. The breathing offset
    // is set before this, since finale may overwrite it.
    if (st.finished)
        finale(pose, t, st.finish_t);
    else if (st.running)
        scooping(pose, t, frac, posmod(t, 3.3) < 0.15);
    else
        waiting(pose, t);
    return pose;
}

}
