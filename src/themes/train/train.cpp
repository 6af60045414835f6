/*
 * Draws the moving train over the still scene. build prepares what lasts for a whole run: base,
 * images, sprites and step marks. draw then works out a Trip from the timer's state, and
 * positions, poses and texts follow from it and from the BoardingPlan, so no animation state is
 * carried from one picture to the next. The parts that can hide one another are sorted by the row
 * they stand on and painted in that order, with flag and steam on top. build has to come first,
 * since the riders' images are fetched there.
 */
#include "themes/train/train.h"

#include "themes/kit/tick_marks.h"
#include "themes/train/scene.h"

#include <algorithm>
#include <cmath>

namespace train {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr std::array<std::string_view, PASSENGERS> ANIMS = { "rabbit", "chick", "pig" };
    constexpr std::array<std::string_view, PASSENGERS> NAMES = { "le lapin", "le poussin", "le cochon" };
    constexpr double QUAY_S = XS - X_START; // the quay's path position

    constexpr std::string_view CLOUD_ROWS[] = {
        ".......www........",
        "....wwwwwwww.ww...",
        "..wwwwwwwwwwwwwww.",
        ".wwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwww",
        ".sssssssssssssss..",
    };

    // Parts of the picture painted back to front by the row they stand on.
    enum class Part { Loco, Wagon, Tunnel, Waiting, Tree, Jumper };
    struct Placed {
        double y;
        Part part;
        int w; // the wagon
    };

}

std::unique_ptr<ThemeLayers> TrainTheme::build(const TimerState& st)
{
    _fetch_sprites();
    auto L = std::make_unique<TrainLayers>();
    L->base = paint_background(m_path);
    L->tunnel = tunnel_image();
    L->tree = tree_image();
    // Each mark lies just ahead of the nose where the locomotive stands when its step has gone; the
    // marks still ahead count the steps left. Major on whole five minutes, of the finer steps only.
    if (st.show_ticks)
        kit::each_step(st.total, [&](double seconds, double step) {
            // 23 is half the locomotive's 46 px, the distance from its path position to its nose.
            // The bounds leave out the start and the end of the run, with a little room for
            // rounding.
            const double f = seconds / st.total;
            if (seconds > 0 && f <= 0.9999)
                L->ticks.push_back({ m_path.s_loco(f) + 23, step < 300 && kit::is_major_mark(seconds, step) });
        });
    for (int frame = 0; frame < 4; ++frame) {
        L->wheel[frame] = wheel_image(WHEEL_R, frame);
        L->small[frame] = wheel_image(SMALL_R, frame);
    }
    // The cast needs the values of Face to run from 0 without gaps and FACES to keep up with them.
    for (int face = 0; face < FACES; ++face) {
        L->loco[face][0] = loco_body(st.accent, Face(face));
        L->loco[face][1] = L->loco[face][0];
        L->loco[face][1].flip_x();
    }
    L->wagon = wagon_body(st.accent);
    L->cloud = sprite("cloud", CLOUD_ROWS, { { 'w', "ffffff" }, { 's', "dcefff" } }, 1, Outline::Without);
    return L;
}

void TrainTheme::_fetch_sprites()
{
    // m_heart doubles as the sign that all the sprites have been looked up, so later builds skip
    // the work.
    if (m_heart)
        return;
    m_heart = Sprites::get_img("heart");
    for (int j = 0; j < PASSENGERS; ++j)
        for (Look look : { Look::Idle, Look::Blink })
            for (Facing facing : { Facing::Right, Facing::Left })
                m_animals[_animal_slot(j, look, facing)]
                    = Sprites::get_img(ANIMS[j], look == Look::Blink ? "blink" : "idle", facing, 2);
}

Trip TrainTheme::_trip(const TimerState& st, const BoardingPlan& plan) const
{
    Trip trip;
    trip.e = st.finished ? 1.0 : TimerArt::_elapsed(st);
    // In seconds as they stand, so that a boarding due on a whole second falls exactly there.
    trip.tsec = st.finished ? st.total : TimerArt::_elapsed_sec(st);
    trip.s_loco = m_path.s_loco(trip.e);
    if (st.finished) {
        // The roll slows to a stop: at 0.7 s, half of ARRIVED, a is 0.5 and three quarters of ROLL
        // are behind it. The clamp then holds the train at the full distance.
        const double a = clamp01(st.finish_t / ARRIVED);
        trip.s_loco += ROLL * (1 - (1 - a) * (1 - a));
    }
    trip.rolling = st.running || (st.finished && st.finish_t < ARRIVED);
    trip.bobt = cycle_frame(8 * st.t, 4);
    // Standing wheels show frame 0, whatever the beat.
    trip.wf = trip.rolling ? trip.bobt : 0;
    // Once finished, the plan is no longer asked: everybody counts as aboard and nobody as
    // climbing, so no jump is left hanging in the air.
    trip.boarded = st.finished ? PASSENGERS : plan.boarded(trip.tsec);
    trip.climbing = st.finished ? -1 : plan.climbing(trip.tsec);
    if (trip.climbing >= 0)
        trip.climb_u = plan.climb_u(trip.climbing, trip.tsec);
    return trip;
}

void TrainTheme::_marks(const TrainLayers& L, double s_loco)
{
    for (const TrainLayers::Mark& m : L.ticks) {
        // A mark at 123 belongs to the step that ends with the locomotive at 100, its nose just
        // touching the mark. It is dropped when the locomotive reaches 121.
        if (m.s <= s_loco + 2)
            continue; // under the locomotive, or passed
        const Vec2 p = m_path.pt(m.s), n = m_path.nrm(m.s), d = m_path.dir(m.s);
        for (int o = -5; o <= 5; ++o)
            for (double along : { -0.5, 0.5 }) {
                const Vec2 q = p + n * o + d * along;
                // Offset 2 on either side is where track in scene.cpp puts the rails; the grey
                // there lets them seem to run on through the mark.
                const Color c = std::abs(o) == 2 ? Color::hex("8a84a0")
                    : m.major                    ? Color::hex("ffd84a")
                                                 : Color::white();
                art->pix.px(int(std::floor(q.x)), int(std::floor(q.y)), c);
            }
    }
}

void TrainTheme::_wheel(const Image& im, Vec2 centre)
{
    art->pix.blit(im, int(centre.x) - im.width() / 2, int(centre.y) - im.height() / 2);
}

Vec2 TrainTheme::_loco(const TrainLayers& L, double s, int bob, Face face, int wf)
{
    Pix& pix = art->pix;
    // Rounded once, so that body, wheels and rod shift by whole pixels together. Only the body
    // takes the bob; the wheels stay on the rails.
    const Vec2 p = rounded(m_path.pt(s));
    const Facing facing = _facing(s);
    const int sg = facing == Facing::Right ? 1 : -1;
    pix.blit(L.loco[int(face)][int(facing)], int(p.x) - 23, int(p.y) - 33 + bob);
    const Vec2 big = p + Vec2 { -11.0 * sg, -6 }, front = p + Vec2 { 14.0 * sg, -4 };
    _wheel(L.wheel[wf], big);
    _wheel(L.small[wf], p + Vec2 { 5.0 * sg, -4 });
    _wheel(L.small[wf], front);
    // The coupling rod turns with the wheels.
    const double th = wf * PI / 2 * sg;
    const Vec2 crank { std::cos(th), std::sin(th) };
    const Vec2 a = big + crank * 3.4, b = front + crank * 2;
    pix.line(int(a.x), int(a.y), int(b.x), int(b.y), INK, 2);
    pix.line(int(a.x), int(a.y), int(b.x), int(b.y), Color::hex("e8e4f0"));
    pix.px(int(a.x), int(a.y), Color::hex("ffd84a"));
    pix.px(int(b.x), int(b.y), Color::hex("ffd84a"));
    return p + Vec2 { 11.0 * sg, -33.0 + bob };
}

void TrainTheme::_rider(int j, Look look, Facing facing, double cx, double feet)
{
    const Image& im = *m_animals[_animal_slot(j, look, facing)];
    art->pix.blit(im, round_int(cx - im.width() / 2.0), round_int(feet) - im.height());
}

void TrainTheme::_wagon(const TrainLayers& L, int w, const TimerState& st, const Trip& trip, const BoardingPlan& plan)
{
    const double s = _wagon_s(trip, w);
    const Vec2 p = rounded(m_path.pt(s));
    const Facing facing = _facing(s);
    // Neighbours bob in turn: on beat 1 the locomotive is up a pixel, wagon 0 is level and wagon 1
    // is up.
    const int bob = trip.rolling ? -((trip.bobt + w + 1) % 2) : 0;
    if (w < trip.boarded && w != trip.climbing) {
        int hop = 0;
        // The cheering starts 1.6 s after the end, once the train has stopped, and runs down the
        // train: the last wagon joins in at 2.04 s.
        const double hp = st.finish_t - 1.6 - 0.22 * w;
        if (st.finished && st.finish_t > 1.6 && hp > 0)
            hop = -round_int(std::abs(std::sin(5 * hp)) * 4);
        const Look look = posmod(st.t + 0.61 * w, 3.1) < 0.15 ? Look::Blink : Look::Idle;
        _rider(w, look, facing, p.x + (facing == Facing::Right ? 2 : -2), p.y - 8 + bob + hop);
    }
    const int x = int(p.x), y = int(p.y);
    // Painted after its rider, so that the side hides the feet, which stand two rows above the
    // body's lower edge.
    art->pix.blit(L.wagon, x - 17, y - 19 + bob);
    _wheel(L.small[trip.wf], { p.x - 9, p.y - 4 });
    _wheel(L.small[trip.wf], { p.x + 9, p.y - 4 });
    // From 0.72 on the jumper is painted here; until then draw lists it as a part of its own. Both
    // tests must use the same number, or the passenger would be painted twice or not at all for a
    // while.
    if (w == trip.climbing && trip.climb_u >= 0.72) {
        // Dropping in: the wagon's side hides all but the head.
        _jumper(trip, plan);
        art->pix.blit(L.wagon, x - 17, y - 19 + bob);
    }
}

void TrainTheme::_waiting(const TimerState& st, const Trip& trip, const BoardingPlan& plan)
{
    const int j = trip.boarded;
    if (j >= PASSENGERS || st.finished)
        return;
    // Below 0 the passenger isn't shown yet, from 0 to 1 it walks in, and from 1 on it waits at
    // XS.
    const double t = st.t, walked = plan.walked(j, trip.tsec);
    if (walked < 0)
        return;
    const Look look = posmod(t + 0.7 * j, 3.3) < 0.16 ? Look::Blink : Look::Idle;
    if (walked < 1) {
        _rider(j, look, Facing::Left, plan.column(j, trip.tsec), QUAY - cycle_frame(8 * t, 2));
        return;
    }
    double feet = QUAY;
    Facing facing = Facing::Left;
    if (st.running && QUAY_S - _wagon_s(trip, j) < 26)
        feet -= trunc_int(std::abs(std::sin(9 * t)) * 3); // its wagon is coming
    if (!st.running && cycle_frame(t / 1.7 + j, 3) == 2)
        facing = Facing::Right;
    _rider(j, look, facing, XS, feet);
}

void TrainTheme::_jumper(const Trip& trip, const BoardingPlan& plan)
{
    const int j = trip.climbing;
    const double u = trip.climb_u;
    const Vec2 d = m_path.pt(_wagon_s(trip, j));
    // The column is taken at the moment the climb began, so the take-off point stays put while the
    // wagon moves on.
    const double from = plan.column(j, plan.climb_at(j));
    // A straight blend from the quay to the seat, lifted by an arc that is 14 px high halfway and
    // gone at both ends. The seat, 2 right of and 8 above the wagon's point, is the one _wagon
    // uses facing right, so the passenger lands where it will sit.
    _rider(
        j, Look::Idle, Facing::Right, from + (d.x + 2 - from) * u, QUAY + (d.y - 8 - QUAY) * u - 14 * std::sin(PI * u));
}

void TrainTheme::_flag(const TimerState& st)
{
    Pix& pix = art->pix;
    const double amp = st.finished ? 2 : 1;
    for (int fx = 0; fx < 12; ++fx) {
        // The wave grows from nothing at the pole to its full height at the free end, so the cloth
        // stays attached.
        const int wv = round_int(std::sin(5 * st.t - 0.7 * fx) * (fx / 11.0) * amp);
        for (int fy = 0; fy < 8; ++fy)
            pix.px(11 + fx, 99 + fy + wv, (fx / 3 + fy / 3) % 2 == 0 ? Color::white() : Color::hex("3b3346"));
        pix.px(11 + fx, 98 + wv, INK);
        pix.px(11 + fx, 107 + wv, INK);
        if (fx == 11)
            pix.rect(23, 99 + wv, 1, 8, INK);
    }
}

void TrainTheme::_steam(Vec2 chimney, Facing facing, bool rolling, double t)
{
    const int dir = facing == Facing::Right ? 1 : -1;
    const int count = rolling ? 5 : 3;
    const double speed = rolling ? 0.9 : 0.35, drift = rolling ? 16 : 5;
    for (int i = 0; i < count; ++i) {
        // Each puff's age follows from the time alone. With five puffs they are 0.2 apart, and one
        // that reaches 1 starts again at the chimney.
        const double ph = posmod(speed * t + double(i) / count, 1);
        double r = rolling ? 1.8 + 4 * ph : 1.2 + 2.4 * ph;
        // Over the last fifth a puff shrinks to 30 percent, so that it doesn't vanish at full
        // size.
        if (ph > 0.8)
            r *= 1 - (ph - 0.8) / 0.2 * 0.7;
        _puff({ chimney.x - dir * ph * drift + 1.2 * std::sin(7 * ph + i), chimney.y - 1 - 20 * ph }, r, 0.7);
    }
}

void TrainTheme::_puff(Vec2 c, double r, double shadow)
{
    art->pix.disc(c.x + shadow, c.y + shadow, r, Color::hex("c3c6dc"));
    art->pix.disc(c.x, c.y, r, Color::white());
}

void TrainTheme::_subtitle(const TimerState& st, const Trip& trip)
{
    // With the timer stopped before the end and nobody climbing, no branch applies and the text is
    // left as it was. A climb is tested before the running texts, so it takes precedence over
    // them.
    std::string& out = art->info.subtitle;
    if (st.finished) {
        out = st.finish_t < ARRIVED ? "Le train entre en gare… Tchou tchou !"
                                    : "Terminus ! Tout le monde est bien arrivé !";
    } else if (trip.climbing >= 0) {
        out.assign(NAMES[trip.climbing]).append(" monte dans le train !");
        // Works because the names start with a plain ASCII letter: "le lapin" becomes "Le lapin".
        out[0] = char(out[0] - 'a' + 'A');
    } else if (st.running && trip.boarded < PASSENGERS) {
        out.assign("Le train va chercher ").append(NAMES[trip.boarded]).append("…");
    } else if (st.running) {
        out = "Tout le monde à bord ! Direction la gare…";
    }
}

void TrainTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<TrainLayers>(layers);
    const double t = st.t, ft = st.finish_t;
    art->_set_base(L.base);
    // The clouds wrap every 190 px and start again 30 px left of the picture, so they drift in
    // rather than pop up.
    art->pix.blit(*L.cloud, trunc_int(posmod(40 + 1.5 * t, 190)) - 30, 5);
    art->pix.blit(*L.cloud, trunc_int(posmod(130 + t, 190)) - 30, 20);

    const BoardingPlan plan(st.total, m_path);
    const Trip trip = _trip(st, plan);
    _marks(L, trip.s_loco);

    const bool blink = posmod(t, 3.7) < 0.15;
    Face face = blink ? Face::Blink : Face::Idle;
    if (st.finished && ft >= ARRIVED)
        face = ft < 2.6 ? Face::Whistle : blink ? Face::Blink : Face::Happy;

    // Eight is the most there can be: the locomotive, three wagons, tunnel, waiting passenger,
    // tree and jumper. Another part needs a larger array.
    std::array<Placed, 8> parts;
    int count = 0;
    parts[count++] = { m_path.pt(trip.s_loco).y, Part::Loco, 0 };
    for (int w = 0; w < PASSENGERS; ++w)
        parts[count++] = { m_path.pt(_wagon_s(trip, w)).y, Part::Wagon, w };
    // Whatever stands on row 64 or higher up is painted before the hill and disappears behind it;
    // further down the train passes in front.
    parts[count++] = { 64.5, Part::Tunnel, 0 };
    parts[count++] = { double(QUAY), Part::Waiting, 0 };
    parts[count++] = { TREE.y, Part::Tree, 0 };
    // Row 200 is below the picture, which puts the jumper in front of everything else in the list.
    if (trip.climbing >= 0 && trip.climb_u < 0.72)
        parts[count++] = { 200, Part::Jumper, 0 };
    // On level track the locomotive and wagons share a row, and std::sort promises no order among
    // equals, so ties go by the order of Part.
    std::sort(parts.begin(), parts.begin() + count,
        [](const Placed& a, const Placed& b) { return a.y != b.y ? a.y < b.y : int(a.part) < int(b.part); });

    Vec2 chimney;
    for (int i = 0; i < count; ++i) {
        switch (parts[i].part) {
        case Part::Loco:
            chimney = _loco(L, trip.s_loco, trip.rolling ? -(trip.bobt % 2) : 0, face, trip.wf);
            break;
        case Part::Wagon:
            _wagon(L, parts[i].w, st, trip, plan);
            break;
        case Part::Tunnel:
            art->pix.blit(L.tunnel, 0, 0);
            break;
        case Part::Waiting:
            _waiting(st, trip, plan);
            break;
        case Part::Tree:
            art->pix.blit(L.tree, int(TREE.x) - 13, int(TREE.y) - 25);
            break;
        case Part::Jumper:
            _jumper(trip, plan);
            break;
        }
    }
    _flag(st);
    // Needs the chimney position that _loco returned in the loop, and comes after it so that the
    // steam drifts over hill and tree.
    _steam(chimney, _facing(trip.s_loco), trip.rolling, t);
    if (st.finished)
        _finish(st, trip, chimney);
    art->info.slice = trip.boarded;
    // Given as time left, not time gone: a climb due at 200 s of 600 yields 400. It is set only
    // while a boarding is still due before the end.
    if (trip.boarded < PASSENGERS && plan.climb_at(trip.boarded) < st.total)
        art->info.next_slice_at = st.total - plan.climb_at(trip.boarded);
    _subtitle(st, trip);
}

namespace {
    // Initialising this constant is what registers the theme; the function it passes makes a new
    // TrainTheme on each call.
    const bool registered = ThemeRegistry::add("train", [] { return std::make_unique<TrainTheme>(); });
}

}
