// The falling apples: one apple per part of the run hangs in a big apple tree. At each new part
// an apple falls, and a hedgehog fetches it and tosses it into the basket; at the end it dances,
// and an apple pie steams on the grass.

#include "themes/pommes/pommes.h"

#include "themes/kit/figure_kit.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace pommes {

namespace {

    // Tests the cases from most to least special. The closing text changes once 1.6 * finish_t
    // passes 6, so at finish_t 3.75, which is also when draw_pie() starts to show something.
    void write_subtitle(std::string& out, const TimerState& st, int left, const Drop* drop)
    {
        if (st.finished) {
            out = 1.6 * st.finish_t > 6 ? "Miam, une tarte aux pommes !" : "Toutes les pommes sont dans le panier !";
            return;
        }
        // Returns before the falling apple is looked at, so a left of 1 never reaches the two
        // plural texts below.
        if (left == 1) {
            out = "Plus qu'une pomme dans l'arbre !";
            return;
        }
        char text[64];
        if (drop && drop->s < 2.5)
            std::snprintf(text, sizeof text, "Une pomme tombe ! Encore %d.", left);
        else
            std::snprintf(text, sizeof text, "Encore %d pommes dans l'arbre…", left);
        out = text;
    }

}

PommesTheme::PommesTheme()
    : ArtTheme({ .id = "pommes", .label = "Les pommes tombent", .order = 192, .thumb_progress = 0.55 })
{
}

std::unique_ptr<ThemeLayers> PommesTheme::build(const TimerState& st)
{
    // The order matters: the colour feeds all apple images, rots[0] must exist before it is
    // turned, and back may share the image just stored in mini.
    auto L = std::make_unique<PommesLayers>();
    const int n = TimerArt::slices(st.total);
    L->ac = apple_color(st.accent);
    L->base = background();
    L->crown = crown();
    const auto apple = apple_img(*this, L->ac, n <= 5 ? 2 : 1);
    L->rots[0] = *apple;
    // Each image is turned from the one before, so rots[2] is a half turn. draw() picks among them
    // with rot % 4.
    for (int i = 1; i < 4; ++i)
        L->rots[i] = L->rots[i - 1].rotated_quarter(Turn::Clockwise);
    L->mini = mini_img(*this, L->ac);
    // The carried apple is one size below the hanging one: scale 1 against 2 with up to five
    // parts, the mini apple against scale 1 with more.
    L->back = n <= 5 ? apple_img(*this, L->ac, 1) : L->mini;
    L->slots = slots(n);
    L->basket = basket(st.accent, *this);
    L->pie = pie(L->ac);
    // Both indices are plain casts of the enums, so the array sizes in PommesLayers and the order
    // of HogPose have to change together with this loop.
    for (int pose = 0; pose < 5; ++pose)
        for (Facing f : { Facing::Right, Facing::Left })
            L->hog[pose][int(f)] = hog_img(*this, HogPose(pose), f);
    return L;
}

// Works out the state of the newest apple first, then paints from back to front. The basket, crown
// and hedgehog all take their cue from that one Drop.
void PommesTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<PommesLayers>(layers);
    const double t = st.t;
    const kit::RunParts pt = kit::run_parts(st);
    art->_set_base(L.base);
    draw_sky(t);

    // Parts 0 to k - 1 have let go, so the newest apple is slots[k - 1], and with k at 0 nothing
    // is falling. After the finish the last slot is used, and its course runs 1.6 times as fast.
    std::optional<Drop> drop;
    if (st.finished)
        drop = drop_state(L.slots[pt.n - 1], 1.6 * st.finish_t, L.rots[0].width());
    else if (pt.k > 0)
        drop = drop_state(L.slots[pt.k - 1], pt.since, L.rots[0].width());
    // The newest apple counts only once its course is done. With k = 3 and the third apple still
    // under way, two lie in the basket and draw_carried() aims the third at pile(2), the place
    // this count fills next.
    const int pile_count = drop && !drop->done ? pt.k - 1 : pt.k;
    const Between between = st.finished && drop->done ? Between::Dancing
        : st.running                                  ? Between::Running
                                                      : Between::Stopped;

    draw_basket(L, pile_count, t, between);
    const int ox = draw_crown(L, t);
    draw_hanging(L, st, pt, ox);
    if (st.finished)
        draw_pie(L, t, 1.6 * st.finish_t - 6);
    draw_falling_leaves(t);
    art->_butterfly({ 20 + 14 * std::sin(0.35 * t), 128 + 7 * std::sin(0.805 * t) }, t, Color::hex("ffe066"));

    // An apple still falling or lying in the grass is painted before the hedgehog and so passes
    // behind it. Once on its back or in flight, draw_carried() paints it in front instead.
    const Hog hog = hog_state(drop ? &*drop : nullptr, t, between);
    if (drop && !drop->done && !drop->on_back && drop->into < 0)
        blit_c(L.rots[drop->rot % 4], drop->pos);
    draw_hog(L, hog, t);
    if (drop)
        draw_carried(L, *drop, hog, pile_count);

    pt.report(art->info);
    write_subtitle(art->info.subtitle, st, pt.n - pt.k, drop ? &*drop : nullptr);
}

void PommesTheme::draw_sky(double t)
{
    // Each cloud's x runs from -30 to 174 before it wraps, so the jump back starts beyond the
    // right edge of the 144-pixel picture.
    art->_cloud(posmod(20 + 1.2 * t, 204) - 30, 14);
    art->_cloud(posmod(100 + 0.8 * t, 204) - 30, 34);
    // The second phase turns the eight rays by TAU / 16, half the gap between two of them, which
    // makes the sun twinkle. The centre (124, 19) is that of the sun disc in the background.
    const int phase = cycle_frame(1.5 * t, 2);
    for (int i = 0; i < 8; ++i) {
        const double a = i * TAU / 8 + phase * TAU / 16;
        for (int r = 16; r <= 19; ++r)
            art->pix.px(trunc_int(124 + r * std::cos(a)), trunc_int(19 + r * std::sin(a)), Color::hex("ffe066"));
    }
    // The bird flies for 9 of every 16 seconds, from x 150 to 87. The crown is drawn later and
    // covers the spot where it disappears.
    const double c = posmod(t, 16);
    if (c < 9)
        art->_bird(150 - 7 * c, 54 + 3 * std::sin(1.3 * c) - 1.5 * c, t);
}

// The apples go between the two halves of the basket, so its front hides their lower part. Both
// halves need the same offset to fit together.
void PommesTheme::draw_basket(const PommesLayers& L, int count, double t, Between between)
{
    Pix& p = art->pix;
    p.blit(L.basket.back, BX - 20, BR - 24);
    const bool bobbing = between == Between::Dancing;
    for (int i = 0; i < count; ++i)
        blit_c(*L.mini, pile(i) - Vec2 { 0, bobbing ? 3 * std::abs(std::sin(6 * t - 0.7 * i)) : 0 });
    p.blit(L.basket.front, BX - 20, BR - 24);
}

// Returns the sway, which draw_hanging() needs to move the apples with the leaves. g stays within
// 1.4 either way, so the thresholds give short nudges of one pixel with rest between them.
int PommesTheme::draw_crown(const PommesLayers& L, double t)
{
    Pix& p = art->pix;
    const double g = std::sin(0.7 * t) + 0.4 * std::sin(1.9 * t);
    const int ox = g > 1.0 ? 1 : g < -1.1 ? -1 : 0;
    p.blit(L.crown, trunc_int(CROWN.x) - 50 + ox, trunc_int(CROWN.y) - 43);
    static constexpr std::array<Vec2, 6> SPOTS
        = { { { 8, 52 }, { 92, 46 }, { 30, 8 }, { 74, 10 }, { 18, 74 }, { 84, 72 } } };
    for (int i = 0; i < 6; ++i) {
        const bool on = std::sin(2.3 * t + 1.7 * i) > 0.3;
        const int x = trunc_int(SPOTS[i].x) + ox + (on ? 1 : 0), y = trunc_int(SPOTS[i].y);
        p.px(x, y, INK);
        p.px(i % 2 == 0 ? x + 1 : x - 1, y - 1, INK);
        p.px(x, y + 1, LEAF[1]);
    }
    return ox;
}

void PommesTheme::draw_hanging(const PommesLayers& L, const TimerState& st, const kit::RunParts& pt, int ox)
{
    const bool running = st.running && !st.finished;
    const Color number = L.ac.luminance() > 0.62 ? INK : Color(1, 1, 1, 0.95f);
    const double aw = L.rots[0].width();
    // Counts down so that the next apple to fall, j == k, is painted last and lies on top. The
    // numbers tell how many are left: with n = 6 and k = 2, slot 5 shows 1 and slot 2 shows 4.
    for (int j = pt.n - 1; j >= pt.k; --j) {
        Vec2 at = L.slots[j] + Vec2 { double(ox), 0 };
        if (running && j == pt.k) {
            // The swing grows with a from nothing up to 1.6 px, plus 1.2 px in the last three
            // seconds of the part. Rounding keeps the sprite on whole pixels.
            const double a = smoothstep(0.35, 1, pt.e);
            const double amp = 1.6 * a + (pt.since > pt.per - 3 ? 1.2 : 0);
            at = at
                + Vec2 { double(round_int(amp * std::sin(st.t * (6 + 10 * a)))),
                      double(round_int(0.8 * a * std::abs(std::sin(4 * st.t)))) };
        }
        blit_c(L.rots[0], at);
        if (st.show_ticks)
            art->_text(art->pix, std::to_string(pt.n - j), trunc_int(at.x), trunc_int(at.y) + 2, number);
    }
    // Reads slots[k], so it must stay behind the running test: at the end no next apple remains to
    // glint.
    if (running && posmod(st.t, 2.2) < 0.5) {
        const Vec2 slot = L.slots[pt.k];
        const int x = trunc_int(slot.x - 0.3 * aw + ox), y = trunc_int(slot.y - 0.2 * aw);
        const Color glint(1, 1, 1, 0.9f);
        art->pix.px(x, y - 1, glint);
        art->pix.px(x - 1, y, glint);
        art->pix.px(x + 1, y, glint);
        art->pix.px(x, y + 1, glint);
    }
}

void PommesTheme::draw_falling_leaves(double t)
{
    for (int i = 0; i < 2; ++i) {
        // A leaf falls for 6 seconds, from row 70 to 118, then rests for 3. The second runs half a
        // cycle behind.
        const double ph = posmod(t + 4.5 * i, 9);
        if (ph > 6)
            continue;
        const double sway = std::sin(2.2 * ph);
        const int x = trunc_int(20 + 50 * i + 4 * ph + 5 * sway), y = trunc_int(70 + 8 * ph);
        art->pix.px(x, y, LEAF[1]);
        art->pix.px(sway > 0 ? x + 1 : x - 1, y, LEAF[3]);
        art->pix.px(x, y + 1, LEAF[3]);
    }
}

// dt counts from the pie's due time and is negative before it. A ring of puffs first widens from
// radius 3 to 11 during half a unit, then the pie takes its place.
void PommesTheme::draw_pie(const PommesLayers& L, double t, double dt)
{
    if (dt <= 0)
        return;
    Pix& p = art->pix;
    if (dt < 0.5) {
        const double r = 3 + 16 * dt;
        for (int i = 0; i < 8; ++i) {
            const double a = i * TAU / 8 + 3 * dt;
            p.rect(trunc_int(24 + r * std::cos(a)), trunc_int(128 + 0.6 * r * std::sin(a)), 2, 2, Color(1, 1, 1, 0.9f));
        }
        return;
    }
    blit_c(L.pie, { 24, 128 });
    for (int i = 0; i < 3; ++i) {
        const double ph = posmod(0.8 * t + 0.33 * i, 1);
        const int x = trunc_int(18 + 6 * i + 1.5 * std::sin(6 * ph + i)), y = trunc_int(119 - 12 * ph);
        p.px(x, y, Color(1, 1, 1, float(0.8 * (1 - ph))));
        p.px(x, y - 1, Color(1, 1, 1, float(0.6 * (1 - ph))));
    }
}

void PommesTheme::draw_hog(const PommesLayers& L, const Hog& h, double t)
{
    HogPose pose = HogPose::Idle;
    Facing facing = h.facing;
    double lift = 0;
    switch (h.mode) {
    case HogMode::Walk:
        if (cycle_frame(8 * t, 2) == 0) {
            pose = HogPose::Walk;
            lift = 1;
        }
        break;
    case HogMode::Happy:
        pose = HogPose::Happy;
        break;
    case HogMode::Look:
        pose = posmod(t, 3.1) <= 0.15 ? HogPose::Blink : HogPose::Look;
        break;
    case HogMode::Dance:
        pose = HogPose::Happy;
        lift = 6 * std::abs(std::sin(6 * t));
        // The turn every 0.52 s nearly matches one hop, since abs(sin(6t)) repeats after PI / 6,
        // about 0.524 s.
        facing = posmod(t, 1.04) < 0.52 ? Facing::Right : Facing::Left;
        break;
    case HogMode::Idle:
        pose = posmod(t, 3.3) < 0.15 ? HogPose::Blink : HogPose::Idle;
        break;
    }
    Pix& p = art->pix;
    const int x = trunc_int(h.pos.x), y = trunc_int(h.pos.y);
    // The shadow keeps to the ground row whatever the lift, so a hop reads as height. Testing sx
    // rather than its distance from x ties the dots to the screen columns.
    const Color shadow = SHADOW.with_alpha(0.35f);
    for (int sx = x - 14; sx <= x + 13; ++sx)
        if (sx % 2 == 0)
            p.px(sx, HY + 11, shadow);
    blit_c(*L.hog[int(pose)][int(facing)], h.pos - Vec2 { 0, lift });
    if (h.mode == HogMode::Dance && posmod(t, 1.4) < 1)
        kit::heart(p, x - 2, y - 26 - trunc_int(5 * posmod(t, 1.4)));
}

void PommesTheme::draw_carried(const PommesLayers& L, const Drop& drop, const Hog& hog, int pile_count)
{
    const int half = L.back->height() / 2;
    if (drop.into >= 0) {
        const double f = drop.into;
        // The flight starts exactly where a hedgehog at home and facing right carries the apple,
        // so it does not jump on leaving the back. The sine adds an arc 12 px high, and halfway
        // the image changes to the mini apple of the pile.
        const Vec2 a = { HX - 2.0, HY - 10.0 - half }, b = pile(pile_count);
        const Vec2 at = a + (b - a) * f - Vec2 { 0, 12 * std::sin(PI * f) };
        blit_c(f < 0.5 ? *L.back : *L.mini, at);
    } else if (drop.on_back && !drop.done) {
        blit_c(*L.back, hog.pos + Vec2 { hog.facing == Facing::Right ? -2.0 : 2.0, -10.0 - half });
    }
}

namespace {
    // Initialising this constant runs the registration at program start; the value itself is not
    // read here.
    const bool registered = ThemeRegistry::add("pommes", [] { return std::make_unique<PommesTheme>(); });
}

}
