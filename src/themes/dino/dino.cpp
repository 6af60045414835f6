// The greedy dinosaur: a long-necked dinosaur eats the round crown of a tree as a wedge that
// follows the time left, standing right of the tree for the first half and left of it after.

#include "themes/dino/dino.h"

#include "art/sprites.h"
#include "art/timer_art.h"

#include <cmath>

namespace dino {

namespace {

    // The letters are looked up in leaf_pal in build(): l is the lightest green, d the darkest.
    constexpr std::string_view LEAF_ROWS[] = {
        "llg..",
        "lggg.",
        ".gggd",
        "..gdd",
    };

    const char* subtitle_for(double frac)
    {
        // Both limits are strict, so exactly 0.66 already gives the second text. The finished
        // state never gets here, because draw_end() sets its own subtitles.
        if (frac > 0.66)
            return "Le dino croque les feuilles…";
        if (frac > 0.33)
            return "Miam ! Encore des feuilles…";
        return "Plus que quelques feuilles…";
    }

}

DinoTheme::DinoTheme()

    : ArtTheme({ .id = "dino", .label = "Le dino gourmand", .order = 75, .thumb_progress = 0.62, .confetti = false })

{
}

std::unique_ptr<ThemeLayers> DinoTheme::build(const TimerState& st)
{
    // Whatever stays the same from frame to frame is drawn once here, and draw() only places it.
    // The base has to exist before crown(), which paints the leaves over a copy of it.
    auto L = std::make_unique<DinoLayers>();
    L->base = valley();
    L->full = crown(L->base);
    for (int i = 0; i < 4; ++i)
        L->puff[i] = puff(i + 2);
    const Palette leaf_pal { { 'l', TONES[4] }, { 'g', TONES[2] }, { 'd', TONES[0] } };
    // Unqualified, Facing would mean dino::Facing here; the sprite takes the global one.
    L->leaf = { sprite("leaf", LEAF_ROWS, leaf_pal),
        sprite("leaf", LEAF_ROWS, leaf_pal, 1, Outline::With, ::Facing::Left) };

    const Color dc = dino_col(st.accent);
    const auto c = pal(dc);
    // Radius 0 keeps a default Image, since the neck asks for no disc smaller than 1. Tones follow
    // the order of the Tone enum.
    for (int tone = 0; tone < DISC_TONES; ++tone)
        for (int r = 1; r <= DISC_MAX_R; ++r)
            L->disc[tone][r] = disc_img(r, c[tone]);
    L->spot = c[Spots];
    // The copy for Left must be taken before flip_x(), which mirrors the image in place.
    auto both_ways = [](std::array<Image, 2>& pair, Image drawn) {
        pair[int(Facing::Left)] = drawn;
        drawn.flip_x();
        pair[int(Facing::Right)] = std::move(drawn);
    };
    for (int v = 0; v < HEAD_COUNT; ++v)
        both_ways(L->head[v], dino_head(dc, Head(v)));
    for (int k = -1; k <= 1; ++k)
        both_ways(L->stand[k + 1], dino_body(dc, Posture::Standing, k));
    both_ways(L->lie, dino_body(dc, Posture::Lying, 0));
    for (int f = 0; f < 3; ++f)
        L->ptero[f] = ptero(f);
    L->heart = Sprites::get_img("heart");
    return L;
}

void DinoTheme::draw_smoke(const DinoLayers& L, double t)
{
    for (int i = 0; i < 4; ++i) {
        // The offset i / 4 keeps the four puffs evenly spread over a rise of about 14 seconds. As
        // q stays below 1, k stays within 0..3. At q = 0.5 the centre is at y = 38 and k is 2: the
        // puff of radius 4, with the one of radius 3 set 4 right and 1 down.
        double q = posmod(0.07 * t + i / 4.0, 1);
        Vec2 c { 127 + 16 * q + 1.5 * std::sin(5 * q + i), 60 - 44 * q };
        int k = trunc_int(4 * q);
        auto place = [&](const Image& im, int dx, int dy) {
            int half = im.width() / 2;
            art->pix.blit(im, trunc_int(c.x - half) + dx, trunc_int(c.y - half) + dy);
        };
        place(L.puff[k], 0, 0);
        if (k >= 1)
            place(L.puff[k - 1], k + 2, 1);
    }
}

void DinoTheme::draw_leaves(const DinoLayers& L, Vec2 m, int dir, double t)
{
    // Leaves land at row 124, or at least 10 pixels below a low mouth.
    const double fall = std::max(124 - m.y, 10.0);
    for (int i = 0; i < 4; ++i) {
        double q = posmod(0.55 * t + 0.25 * i, 1);
        Vec2 p = m + Vec2 { dir * (4 + 9 * q) + 3 * std::sin(9 * q + i), q * fall };
        art->pix.blit(*L.leaf[(cycle_frame(3 * t, 2) + i) % 2], trunc_int(p.x - 2), trunc_int(p.y - 2));
    }
    for (int i = 0; i < 3; ++i) {
        double q = posmod(1.7 * t + i / 3.0, 1);
        // The sine holds the crumbs back at first: they are 2 pixels below the mouth at q = 0, 3
        // at q = 0.5 and nearly 10 at the end.
        Vec2 p = m + Vec2 { dir * (1 + 5 * q) + (i - 1), -3 * std::sin(PI * q) + 8 * q + 2 };
        art->pix.rect(trunc_int(p.x), trunc_int(p.y), 2, 2, i == 1 ? TONES[2] : TONES[3]);
    }
}

void DinoTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<DinoLayers>(layers);
    const double t = st.t;
    const double frac = TimerArt::_progress(st);
    // Along both cut lines the leaves show darkened, never a flat colour.
    art->_compose(L.full, L.base, st.finished ? 0 : frac, R, 3.0, 0.6);
    art->_ring_ticks(st, 50, Color::hex("4a3d5c"));
    draw_smoke(L, t);
    art->_bird(posmod(7 * t + 120, 200) - 30, 30 + 2 * std::sin(0.8 * t), t);
    if (st.finished) {
        draw_end(L, st.finish_t, t);
        return;
    }

    // Right of the tree while more than half is left; the mouth comes in where the cut passes
    // the shoulder, so that the neck never has to fold.
    const bool right = frac > 0.5;
    // The added vector shifts the mouth 1.5 pixels along the circle toward larger fractions, the
    // part already eaten. draw_end() starts from this same point at frac 0, so change both
    // together.
    const double th = TAU * frac;
    // Rises to 1 at 0.6 or 0.4 and is 0 from 0.14 away. At frac 0.67 it is 0.5, which puts the
    // mouth at radius 37.5.
    const double close = 1 - std::clamp(std::abs(frac - (right ? 0.6 : 0.4)) / 0.14, 0.0, 1.0);
    Vec2 m = TimerArt::_polar(frac, RM - 11 * close) + Vec2 { -std::cos(th), std::sin(th) } * 1.5;

    Head variant;
    if (st.running) {
        bool chew = cycle_frame(5 * t, 2) == 0;
        if (chew)
            m.y += 1;
        variant = posmod(t, 3.1) < 0.2 ? Head::Blink : chew ? Head::Chew : Head::Munch;
    } else {
        // Ready or paused: the head held back from the crown, bobbing slowly.
        Vec2 out = m - Vec2 { TimerArt::C, TimerArt::C };
        m = m + out * (5 / out.length()) + Vec2 { 0, std::sin(1.5 * t) };
        double glance = posmod(t, 5);
        variant = glance > 3 && glance < 4.4 ? Head::Look : posmod(t, 3.3) < 0.18 ? Head::Blink : Head::Idle;
    }
    // Rounding gives -1, 0 or 1, the three bends that L.stand holds.
    const int bend = round_int(std::sin((st.running ? 3 : 1.5) * t));
    const Facing facing = right ? Facing::Left : Facing::Right;
    draw_dino(L, right, { false, bend, facing }, m, variant, t);
    if (st.running)
        draw_leaves(L, m, right ? -1 : 1, t);
    art->info.subtitle = subtitle_for(frac);
}

namespace {
    // The constant exists for its initialiser, which registers the theme during static
    // initialisation.
    const bool registered = ThemeRegistry::add("dino", [] { return std::make_unique<DinoTheme>(); });
}

}
