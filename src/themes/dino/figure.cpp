// How the dinosaur stands by the tree with its neck curved around the crown, and the end of
// the run: it lies down full and a pterodactyl comes to perch on the bare tree.

#include "art/timer_art.h"
#include "themes/dino/dino.h"

#include <algorithm>
#include <cmath>

namespace dino {

namespace {

    // Angle fraction of a point about the picture centre, as the polar tables count it.
    double angle_fraction(Vec2 p)
    {
        double a = std::atan2(TimerArt::C - p.x, TimerArt::C - p.y);
        return (a < 0 ? a + TAU : a) / TAU;
    }

    Vec2 lerp(Vec2 a, Vec2 b, double w)
    {
        return a + (b - a) * w;
    }

    constexpr int MAX_NECK_POINTS = 64;

    const Image& body_image(const DinoLayers& L, Pose pose)
    {
        return pose.lie ? L.lie[int(pose.facing)] : L.stand[pose.bend + 1][int(pose.facing)];
    }

    // Where the pterodactyl is, e of the way along its curve in from beyond the upper right.
    Vec2 glide(double e)
    {
        const Vec2 from { 172, -10 }, control { 110, -6 };
        return lerp(lerp(from, control, e), lerp(control, PERCH, e), e);
    }

}

void DinoTheme::draw_dino(const DinoLayers& L, bool right, Pose pose, Vec2 m, Head variant, double t)
{
    const Image& body = body_image(L, pose);
    const Vec2 sh = pose.lie ? B_SH_LIE : B_SH;
    Vec2 s = right ? S_R : S_L;
    if (pose.lie)
        s.y += 4;
    const bool mirrored = pose.facing == Facing::Right;
    const int bx = trunc_int(s.x) - int(mirrored ? body.width() - 1 - sh.x : sh.x);
    art->pix.blit(body, bx, trunc_int(s.y) - int(sh.y));

    const Image& head = L.head[int(variant)][int(pose.facing)];
    const int w = head.width();
    const int mx = int(mirrored ? w - 1 - H_MOUTH.x : H_MOUTH.x);
    const int nx = int(mirrored ? w - 1 - H_NECK.x : H_NECK.x);
    const Vec2 o { double(round_int(m.x) - mx), double(round_int(m.y) - int(H_MOUTH.y)) };
    draw_neck(L, s, o + Vec2 { double(nx), H_NECK.y }, t);
    art->pix.blit(head, int(o.x), int(o.y));
}

void DinoTheme::draw_neck(const DinoLayers& L, Vec2 s, Vec2 n, double t)
{
    double fs = angle_fraction(s), fn = angle_fraction(n);
    // A head just past 12 o'clock is reached over the top of the crown, never round its bottom.
    if (fs > 0.5 && fn < 0.3)
        fn += 1;
    else if (fs < 0.5 && fn > 0.7)
        fn -= 1;
    const double rs = (s - Vec2 { TimerArt::C, TimerArt::C }).length();
    const double rn = (n - Vec2 { TimerArt::C, TimerArt::C }).length();
    const double ln = std::abs(fn - fs) * TAU * RN + std::abs(rs - rn) + 4;
    const int count = std::clamp(trunc_int(ln / 2.5), 4, MAX_NECK_POINTS);
    const double sway = 1.2 * std::sin(1.3 * t);
    const double lift = std::clamp(26 - (s - n).length(), 0.0, 8.0); // a short neck arches up

    struct Point {
        Vec2 q;
        double r;
    };
    std::array<Point, MAX_NECK_POINTS + 1> pts;
    for (int i = 0; i <= count; ++i) {
        double u = double(i) / count;
        double rr = RN + (rs - RN) * std::pow(1 - u, 3) + (rn - RN) * std::pow(u, 3) + sway * std::sin(PI * u);
        Vec2 q = TimerArt::_polar(fs + (fn - fs) * u, rr);
        q.y -= lift * std::sin(PI * u) * (1 - 0.35 * u);
        pts[i] = { q, 6.5 + (4.0 - 6.5) * u };
    }

    Pix& pix = art->pix;
    auto stamp = [&](int tone, int k, Vec2 at) {
        Vec2 c = rounded(at);
        pix.blit(L.disc[tone][k], int(c.x) - k, int(c.y) - k);
    };
    // No ink ring at the first two points, where the neck joins the body.
    for (int i = 2; i <= count; ++i)
        stamp(InkTone, round_int(pts[i].r) + 1, pts[i].q);
    for (int i = 0; i <= count; ++i)
        stamp(Dark, round_int(pts[i].r), pts[i].q);
    for (int i = 0; i <= count; ++i)
        stamp(Main, round_int(pts[i].r) - 1, pts[i].q + Vec2 { -0.7, -1.0 });
    for (int i = 0; i <= count; ++i) {
        const double r = pts[i].r;
        stamp(Light, std::max(1, round_int(0.32 * r)), pts[i].q + Vec2 { -0.3 * r, -0.45 * r });
    }
    for (int i = 2; i <= count - 2; i += 5) {
        Vec2 c = rounded(pts[i].q + Vec2 { 0.25 * pts[i].r, -0.4 * pts[i].r });
        pix.rect(int(c.x) - 1, int(c.y) - 1, 2, 2, L.spot);
    }
}

void DinoTheme::draw_end(const DinoLayers& L, double ft, double t)
{
    std::string& subtitle = art->info.subtitle;
    const Vec2 m_last = TimerArt::_polar(0, RM) + Vec2 { -1.5, 0 };
    const Vec2 m_low = M_REST + Vec2 { 0, -16 };
    const bool lying = ft >= 1.8;
    Head variant = Head::Happy;
    Vec2 m;
    if (!lying) {
        m = lerp(m_last, m_low, smoothstep(0.4, 1.8, ft));
        if (ft < 0.6 && cycle_frame(6 * ft, 2) == 0)
            variant = Head::Munch;
        subtitle = "Miam ! Il a tout mangé !";
    } else {
        m = lerp(m_low, M_REST, smoothstep(1.8, 2.6, ft)) + Vec2 { 0, 0.8 * std::sin(1.2 * t) };
        if (posmod(t, 3.7) < 0.18)
            variant = Head::Blink;
        subtitle = "Le dino se couche, le ventre plein.";
    }
    // A happy wag of the tail before it lies down.
    const int bend = !lying && ft > 1.3 ? cycle_frame(8 * ft, 2) : 0;
    draw_dino(L, false, { lying, bend, Facing::Right }, m, variant, t);

    if (ft <= 2.6)
        return;
    const bool perched = ft >= 4.8;
    const bool flapping = !perched || posmod(ft, 4) < 0.5;
    Vec2 p = perched ? PERCH : glide(1 - std::pow(1 - (ft - 2.6) / 2.2, 2));
    if (!perched)
        p.y += std::sin(8 * t);
    else if (flapping)
        p.y -= 2;
    const Image& bird = L.ptero[flapping ? cycle_frame(8 * t, 2) : 2];
    art->pix.blit(bird, trunc_int(p.x) - 15, trunc_int(p.y) - 16);
    if (!perched)
        return;

    subtitle = "Un ptérodactyle vient dire bonjour !";
    // Hearts rising from the dinosaur to the pterodactyl.
    for (int i = 0; i < 3; ++i) {
        double hq = posmod(0.35 * ft + i / 3.0, 1);
        if (hq <= 0.08 || hq >= 0.9)
            continue;
        Vec2 h = lerp({ 58, 92 }, { 68, 44 }, hq) + Vec2 { 4 * std::sin(8 * hq + i), 0 };
        art->pix.blit(*L.heart, trunc_int(h.x - 2), trunc_int(h.y - 2));
    }
}

}
