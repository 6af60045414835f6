/*
 * Runs the animation in which a rabbit eats a carrot as the time runs down, then celebrates and
 * falls asleep. build prepares the images for one timer state, reusing those that don't depend on
 * it; draw then composes each frame over the stored backdrop, from back to front. Before the end,
 * _stage turns the state into a position and a pose, while after it _finale takes over with a
 * timed sequence. Both work from the clock values alone and remember nothing between frames, so a
 * frame can be drawn for any moment. Carrot, rabbit and flying crumbs must agree on the same step
 * of STEP pixels, measured from the leafy end.
 */
#include "themes/rabbit/rabbit.h"

#include "themes/rabbit/garden.h"

#include <cmath>

namespace rabbit {

namespace {

    using G = RabbitGarden;

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr int STEP = 4; // carrot eaten per bite step, in pixels
    constexpr double HOP_T = 0.6; // the hop after each step, in seconds
    constexpr double MOUTH_X = -22.0; // the mouth relative to the anchor
    constexpr double NAP_X = 104.0;
    // Whole steps only: 74 / 4 is 18, and the 2 pixels left over at the tip belong to step 18 as
    // well.
    constexpr int LAST_STEP = G::CLEN / STEP; // 18

    // A bow tie in the accent: A edge, a wing, l highlight, k knot.
    constexpr std::string_view BOW_ROWS[] = {
        "AA...AA",
        "AaA.AaA",
        "AlakalA",
        "AaA.AaA",
        "AA...AA",
    };

    // The height is fixed to the ground, so the shadow stays down while the figure is in the air.
    void shadow(Pix& pix, double x, double w)
    {
        pix.ellipse(x, G::GROUND + 0.5, w, 2.2, G::SHADOW);
    }

    // The limits are tested from high to low, and a value exactly on one falls to the next line:
    // 0.66 gives the second text.
    const char* running_subtitle(double p)
    {
        if (p > 0.66)
            return "Crac, crac ! Le lapin croque la carotte…";
        if (p > 0.33)
            return "Miam ! La carotte raccourcit…";
        if (p > 0.1)
            return "Encore un bon bout de carotte…";
        return "Presque fini ! Plus qu'un petit bout !";
    }

}

RabbitTheme::RabbitTheme()

    : ArtTheme({ .id = "rabbit", .label = "Lapin & carotte", .order = 30, .thumb_progress = 0.62 })

{
}

std::unique_ptr<ThemeLayers> RabbitTheme::build(const TimerState& st)
{
    // These images don't depend on the timer state, so they are made on the first build and shared
    // by the layers of later ones. What follows uses the accent or the settings and is made anew.
    if (!m_static) {
        auto shared = [](Image im) { return std::make_shared<const Image>(std::move(im)); };
        m_static = StaticImages { shared(G::_carrot_img()),
            { shared(G::_leaves(0)), shared(G::_leaves(1)), shared(G::_leaves(2)) },
            { shared(G::_cloud(1.0)), shared(G::_cloud(0.7)) } };
        m_heart = Sprites::get_img("heart");
        m_star = Sprites::get_img("star");
        m_zk = Sprites::get_img("zk");
    }
    m_figure._rabbit_parts();

    auto L = std::make_unique<RabbitLayers>();
    Pix garden;
    // The fixed seed repeats the same garden on each build. The crumbs below continue the same
    // sequence, so an added or removed draw in _garden moves them too.
    Rng rng(12);
    G::_garden(*art, garden, st, rng);
    L->base = garden.img->data();
    L->carrot = m_static->carrot;
    L->leaves = m_static->leaves;
    L->cloud = m_static->cloud;
    for (int i = 0; i < 3; ++i)
        L->pin[i] = G::_pinwheel(st.accent, 30.0 * i);
    for (auto& crumb : L->crumbs) {
        crumb.x = rng.integer(38, 110);
        crumb.y = rng.integer(112, 117);
    }
    const Color& a = st.accent;
    Palette bow_pal { { 'A', a.darkened(0.3f) }, { 'a', a }, { 'l', a.lightened(0.45f) }, { 'k', a.lightened(0.2f) } };
    // The accent's hex digits are part of the name, so bows of different colours don't share one.
    L->bow = sprite("bow_" + a.to_hex8().substr(0, 6), BOW_ROWS, bow_pal);
    return L;
}

RabbitStage RabbitTheme::_stage(const TimerState& st)
{
    RabbitStage s;
    const double p = TimerArt::_progress(st), t = st.t;
    s.carrot_end = G::CX0 + G::CLEN * p;
    // At p = 0.5 the carrot is 37 pixels long, 37 / 4 floors to step 9, m is 66 and the anchor's x
    // is 87. The end itself, at 67, moves smoothly while the rabbit moves by steps.
    s.step = std::min(int(std::floor(G::CLEN * p / STEP)), LAST_STEP);
    // The mouth of the eating pose falls just inside the carrot's end.
    const int m = G::CX0 + STEP * s.step;
    s.anchor = { m - MOUTH_X - 1, double(G::GROUND) };
    PoseRecord& r = s.pose;

    if (st.running) {
        // Seconds since the end crossed the last step boundary: then the rabbit hops one step.
        const double crossed = (1 - double(STEP * (s.step + 1)) / G::CLEN) * st.total;
        const double el = TimerArt::_elapsed_sec(st) - crossed;
        // The last step is where the countdown starts, with no boundary crossed before it, so it
        // has no hop.
        if (s.step < LAST_STEP && el < HOP_T) {
            double q = el / HOP_T;
            // The hop starts 4 pixels to the right, at the previous step's place, and ends on the
            // new anchor; that 4 has to equal STEP or the rabbit would jump. Halfway, at q = 0.5,
            // it is 2 pixels away and 6 above the ground.
            s.anchor = { s.anchor.x + 4 * (1 - q), G::GROUND - 6 * std::sin(PI * q) };
            r.pose = q > 0.15 && q < 0.85 ? Pose::Hop : Pose::Sit;
            r.eye = q > 0.3 && q < 0.7 ? 2 : 0;
            return s;
        }
        // A 4.2-second round: 3.1 seconds of biting, then a pause with the head raised. Blinks
        // have a period of their own and so fall at different points of the round.
        double c = posmod(t, 4.2);
        r.pose = Pose::Eat;
        r.eye = posmod(t + 0.7, 3.7) < 0.14 ? 1 : 0;
        if (c < 3.1) {
            bool bite = cycle_frame(6 * t, 3) == 0;
            r.mouth = bite ? 1 : 2;
            // Head and paws dip together so that the paws keep their place at the mouth.
            if (bite)
                r.head_d = r.paw_d = { 0, 1 };
            r.crumbs = true;
        } else {
            r.mouth = cycle_frame(5 * t, 2) == 0 ? 2 : 0;
            r.nose = cycle_frame(10 * t, 2);
            if (c < 3.6)
                r.ear_n = 22;
            r.head_d = { 1, -1 };
        }
        return s;
    }

    // Waiting follows a 6-second round: sniffing for 3 seconds, then now and then a yawn or an ear
    // flick. Moments that match no case keep the default sitting pose.
    double c = posmod(t, 6);
    r.eye = posmod(t + 0.4, 3.3) < 0.15 ? 1 : 0;
    if (c < 3) {
        r.pose = Pose::Sniff;
        r.nose = cycle_frame(9 * t, 2);
        s.puffs = cycle_frame(9 * t, 3) != 0;
    }
    // The yawn comes in every second round, for instance between 9.4 and 10.1 seconds but not
    // between 3.4 and 4.1. It replaces the eye chosen by the blink above.
    if (c > 3.4 && c < 4.1 && cycle_frame(t / 6, 2) == 1) {
        r.pose = Pose::Sit;
        r.eye = 3;
        r.mouth = 3;
        r.ear_n = r.ear_f = -14;
    }
    if (c > 4.2 && c < 4.6)
        r.ear_f = -14;
    if (c > 5.0 && c < 5.4)
        r.ear_n = 22;
    return s;
}

// Copies the carrot up to a scalloped edge near xe, inks that edge and colours the flesh behind
// it. The caller must keep xe within the carrot, as pixels are accessed without bounds checks.
void RabbitTheme::_bitten_carrot(const Image& carrot, double xe)
{
    Image& canvas = *art->pix.img;
    const int cut = int(std::floor(xe));
    // The part that no bite can reach goes over in one piece, up to column cut - 4; the row loop
    // continues at cut - 3. With xe = 67 that is 35 columns, 29 to 63.
    const int left = cut - 4 - G::CARROT_X + 1;
    if (left > 0)
        canvas.blend_rect(carrot, { 0, 0, left, carrot.height() }, G::CARROT_X, G::CARROT_Y);

    const auto ink = INK.to_rgba8();
    auto src = [&carrot](int x, int y) { return carrot.pixel_unchecked(x - G::CARROT_X, y - G::CARROT_Y); };
    const auto core = Color::hex("ffe6bf").to_rgba8(), rind = Color::hex("ffc47e").to_rgba8();
    // Rounded bites six rows apart, sliding up as the carrot shortens.
    const int ph = trunc_int(1.7 * xe);
    for (int y = G::CARROT_Y; y < G::CARROT_Y + carrot.height(); ++y) {
        // q runs from -3 to 2 and d follows a rounded arc, deepest at q = 0. With xe = 67 the row
        // ends at column 66 for q = -3 and at 64 for q = 0.
        int q = (y + ph) % 6 - 3;
        double d = 2.4 * std::sqrt(std::max(0.0, 1 - q * q / 9.0));
        int last = int(std::floor(xe - d - 0.5));
        for (int x = std::max(cut - 3, G::CARROT_X); x <= last; ++x)
            if (src(x, y)[3] >= 128)
                std::copy_n(src(x, y), 4, canvas.pixel_unchecked(x, y));
        // Rows that miss the carrot at this column get no edge. The first test must stay first: it
        // also keeps the table index below from going negative.
        if (last < G::CX0 || src(last, y)[3] < 128)
            continue;
        std::copy(ink.begin(), ink.end(), canvas.pixel_unchecked(last, y));
        bool in_core = std::abs(y + 0.5 - G::CY) / G::half_by_column()[last - G::CX0] < 0.45;
        // Two pixels behind the edge show the cut flesh, paler within 45 percent of the
        // half-thickness from the axis. Outline and partly transparent pixels are left alone, so
        // the carrot's contour survives.
        for (int x = last - 2; x < last; ++x)
            if (x >= G::CX0 && src(x, y)[3] == 255 && !kit::EllipseKit::_is_ink(src(x, y))) {
                const auto& flesh = in_core ? core : rind;
                std::copy(flesh.begin(), flesh.end(), canvas.pixel_unchecked(x, y));
            }
    }
}

void RabbitTheme::_flying_crumbs(double t, int m)
{
    Pix& pix = art->pix;
    constexpr int SIDE[] = { -9, -4, 3, -13, 7 };
    for (int i = 0; i < 5; ++i) {
        // Five crumbs share one path a fifth of a cycle apart, each flight lasting 1 / 1.6 = 0.625
        // seconds. They rise from 96 to 94.8 at ph = 0.2, then fall toward 114, while SIDE gives
        // the sideways drift.
        double ph = posmod(1.6 * t + i / 5.0, 1);
        int x = trunc_int(m + 1 + SIDE[i] * ph);
        int y = trunc_int(std::min(96 - 12 * ph + 30 * ph * ph, 116.0));
        pix.rect(x, y, 2, 2, G::CARROT[i % 2 == 0 ? 2 : 1]);
        pix.px(x + 1, y + 1, G::CARROT[4]);
        pix.px(x, y, G::CARROT[0]);
    }
}

void RabbitTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    auto& L = layers_as<RabbitLayers>(layers);
    Pix& pix = art->pix;
    const double t = st.t;
    art->_set_base(L.base);

    // The sun's rays turn slowly; clouds and birds drift across.
    const Color ray = Color::hex("f5b52e");
    // The centre (19, 17) must match the sun painted in the garden. Rays start at 12.5, outside
    // its disc of 10.5, and alternate between a short and a long reach that pulses slightly.
    for (int i = 0; i < 10; ++i) {
        double a = 0.3 * t + i * TAU / 10;
        double r1 = 15 + (i % 2 == 0 ? 1.5 : 0) + 0.7 * std::sin(2 * t + i);
        pix.line(trunc_int(19 + std::cos(a) * 12.5), trunc_int(17 + std::sin(a) * 12.5),
            trunc_int(19 + std::cos(a) * r1), trunc_int(17 + std::sin(a) * r1), ray, 2);
    }
    // The wrapped position runs from -40 to 159, so a cloud enters from beyond the left edge and
    // has left on the right before it starts over.
    pix.blit(*L.cloud[0], trunc_int(posmod(40 + 1.6 * t, 200)) - 40, 14);
    pix.blit(*L.cloud[1], trunc_int(posmod(130 + 1.1 * t, 200)) - 40, 4);
    pix.blit(*L.cloud[1], trunc_int(posmod(-20 + 2 * t, 200)) - 40, 28);
    art->_bird(posmod(5 * t, 200) - 30, 30 + 3 * std::sin(0.7 * t), t);
    art->_bird(posmod(5 * t + 8, 200) - 30, 34 + 3 * std::sin(0.7 * t + 1), t + 0.3);

    pix.rect(131, 52, 2, 18, INK);
    pix.rect(131, 52, 1, 18, Color::hex("d9c19a"));
    pix.blit(L.pin[cycle_frame(t * (st.running ? 9 : 3), 3)], 124, 42);

    // The carrot, shortening continuously from its tip.
    const double p = st.finished ? 0.0 : TimerArt::_progress(st);
    const double xe = G::CX0 + G::CLEN * p;
    constexpr int SWAY[] = { 0, 1, 2, 1 };
    // The frames go 0, 1, 2, 1 so the leaves swing back instead of snapping. The tops come before
    // the carrot, which then covers their root.
    pix.blit(*L.leaves[SWAY[cycle_frame(2.2 * t, 4)]], G::CX0 - G::LOX, G::CY - G::LOY);
    if (xe > G::CX0 + 0.5) {
        const auto& half = G::half_by_column();
        // The shadow follows the underside column by column and goes down before the carrot. x -
        // CX0 stays within the table as long as p is at most 1.
        for (int x = G::CX0; x <= trunc_int(xe); ++x)
            pix.rect(x + 1, trunc_int(G::CY + half[x - G::CX0]) + 1, 1, 2, G::SHADOW);
        // A practically full carrot keeps its whole tip, without a bite edge.
        if (p >= 0.9995)
            pix.blit(*L.carrot, G::CARROT_X, G::CARROT_Y);
        else
            _bitten_carrot(*L.carrot, xe);
    }
    // A fallen crumb appears once the end has passed 7 pixels to its left: one at x = 90 shows
    // when xe drops below 83. At the finish xe is 30 and they all lie there, as they start at x =
    // 38.
    for (const auto& crumb : L.crumbs)
        if (crumb.x > xe + 7) {
            pix.px(crumb.x, crumb.y, G::CARROT[2]);
            pix.px(crumb.x + 1, crumb.y, G::CARROT[3]);
        }

    if (st.finished) {
        _finale(st, L);
        art->_butterfly({ 100 + 10 * std::sin(0.9 * t), 88 + 4 * std::sin(1.7 * t) }, t, Color::hex("f7a1c4"));
        return;
    }

    const RabbitStage s = _stage(st);
    if (s.puffs) {
        int nx = trunc_int(s.anchor.x - 25), ny = trunc_int(s.anchor.y - 32);
        for (auto [dx, dy] : { std::pair { 0, 0 }, { -1, -1 }, { 0, 3 }, { -1, 4 } })
            pix.px(nx + dx, ny + dy, Color::white());
    }
    shadow(pix, s.anchor.x, 15);
    m_figure._rabbit(pix, s.anchor, Mirror::No, s.pose, L.bow);
    // Drawn after the figure so the crumbs pass in front of it, starting from the same mouth
    // column that _stage worked out.
    if (s.pose.crumbs)
        _flying_crumbs(t, G::CX0 + STEP * s.step);
    art->_butterfly({ 70 + 34 * std::sin(0.5 * t), 80 + 6 * std::sin(1.3 * t) }, t, Color::hex("ffd84a"));
    if (st.running)
        art->info.subtitle = running_subtitle(p);
}

// Four scenes follow one another by the seconds since the finish: belly until 2.2, hops until 4.6,
// a yawn until 5.6, then the nap for good. The first three return early, so the order of the tests
// matters.
void RabbitTheme::_finale(const TimerState& st, const RabbitLayers& L)
{
    Pix& pix = art->pix;
    const double ft = st.finish_t, t = st.t;
    // Equals the anchor _stage gives for step 0, 30 + 22 - 1 = 51, so the rabbit doesn't shift
    // when the finale begins.
    const double x_end = G::CX0 - MOUTH_X - 1; // the anchor of the last step
    const double ground = G::GROUND;
    PoseRecord r;
    r.eye = 2;

    if (ft < 2.2) {
        // A full belly, patted twice a second.
        const Vec2 a { x_end, ground };
        r.pose = Pose::Belly;
        r.paw = cycle_frame(4 * ft, 2);
        shadow(pix, a.x, 14);
        m_figure._rabbit(pix, a, Mirror::No, r, L.bow);
        for (int i = 0; i < 3; ++i) {
            // The hearts are a third of a cycle apart and rise 26 pixels per cycle; the last 15
            // percent is left out as a pause before each returns.
            double q = posmod(0.8 * ft + i / 3.0, 1);
            if (q < 0.85)
                pix.blit(*m_heart, trunc_int(a.x + 10 + 6 * i + 2 * std::sin(6 * q + i)), trunc_int(a.y - 30 - 26 * q));
        }
        // Uses the same beat as r.paw, so the white specks show while the paw is lifted.
        if (cycle_frame(4 * ft, 2) == 1) {
            pix.px(trunc_int(a.x) - 16, trunc_int(a.y) - 14, Color::white());
            pix.px(trunc_int(a.x) - 17, trunc_int(a.y) - 12, Color::white());
        }
        art->info.subtitle = "Miam ! Le ventre est tout plein !";
        return;
    }
    if (ft < 4.6) {
        // Three hops to the nap place.
        double hq = (ft - 2.2) / 0.8;
        // The cap holds the index at the third hop if rounding brings hq up to 3 at the very end.
        int hop = std::min(trunc_int(hq), 2);
        double q = hq - hop;
        double x0 = x_end + (NAP_X - x_end) * hop / 3, x1 = x_end + (NAP_X - x_end) * (hop + 1) / 3;
        // On the ground the rabbit waits at the start for the first 15 percent of a hop and at the
        // landing point for the last. Each hop covers a third of the 53 pixels from 51 to 104; at
        // ft = 3.4 it is halfway through the second, at x = 77.5 and 13 pixels up.
        Vec2 a { q <= 0.15 ? x0 : x1, ground };
        bool airborne = q > 0.15 && q < 0.85;
        if (airborne) {
            double u = (q - 0.15) / 0.7;
            a = { x0 + (x1 - x0) * u, ground - 13 * std::sin(PI * u) };
            r.pose = Pose::Hop;
        }
        // The shadow shrinks with height, from 13 on the ground to 7.8 at the top of the hop.
        shadow(pix, a.x, 13 - 0.4 * (ground - a.y));
        m_figure._rabbit(pix, a, Mirror::Yes, r, L.bow);
        if (airborne)
            pix.blit(*m_star, trunc_int(a.x) - 2, trunc_int(a.y) - 58);
        art->info.subtitle = "Hop, hop, hop ! Le lapin est tout content !";
        return;
    }
    const Vec2 a { NAP_X, ground };
    if (ft < 5.6) {
        r.eye = 3;
        r.mouth = 3;
        r.ear_n = r.ear_f = -14;
        shadow(pix, a.x, 14);
        m_figure._rabbit(pix, a, Mirror::Yes, r, L.bow);
        art->info.subtitle = "Ouaaah… le lapin bâille.";
        return;
    }
    // The nap, under a cabbage leaf, breathing.
    r.pose = Pose::Sleep;
    r.eye = 3;
    r.nose = posmod(t, 2.4) < 1.2 ? 1 : 0;
    shadow(pix, a.x + 2, 19);
    m_figure._rabbit(pix, a, Mirror::Yes, r, L.bow);
    // Placed after the rabbit so that the leaf lies over it.
    m_figure._place(pix, "leafy", a, { 31, 0 }, Mirror::No);
    for (int i = 0; i < 2; ++i) {
        double ph = posmod(0.45 * t + 0.5 * i, 1);
        if (ph < 0.85)
            pix.blit(*m_zk, trunc_int(a.x + 22 + 6 * ph + 2 * i), trunc_int(a.y - 22 - 14 * ph));
    }
    art->info.subtitle = "Chut… le lapin fait la sieste sous une feuille de chou.";
}

namespace {
    // Registration is a side effect of initialising this constant, under the same id as the
    // constructor gives; the theme object itself is made when the stored function is called.
    const bool registered = ThemeRegistry::add("rabbit", [] { return std::make_unique<RabbitTheme>(); });
}

}
