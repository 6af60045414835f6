/*
 * Draws a timer as a birthday party: one animal arrives for each slice, eats it and then takes a
 * seat, until all of them celebrate around the empty plate. build looks up the shared sprites and
 * names and leaves the still layers to PartyTable, so it has to run before draw. draw restores the
 * base, stores the accent that the helpers read, and paints by depth: rear guests, eater and cake
 * in the order their positions demand, then front guests. Once the timer has finished, _party
 * replaces that scene. Table sprites are cached on first use and kept as long as the theme.
 */
#include "art/timer_art.h"
#include "themes/kit/ellipse_kit.h"
#include "themes/kit/run_parts.h"
#include "themes/party/cake.h"
#include "themes/party/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace party {

namespace {

    using Cake = PartyCake;

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr int KINDS = int(TimerArt::ANIMALS.size());

    // Sprite variants of the table animals.
    enum class Look { Idle, Chew, Blink, Sleep };
    // Indexed by the value of Look, so both lists must keep the same order. The sprite cache also
    // counts on exactly four looks.
    constexpr std::string_view LOOK_NAMES[] = { "idle", "chew", "blink", "sleep" };

    // Where the hat sits on each animal: a column and row of its right-facing rows at scale 1.
    struct HatAnchor {
        std::string_view id;
        int x, y;
    };
    constexpr HatAnchor HAT[] = { { "mouse", 13, 3 }, { "sheep", 14, 2 }, { "rabbit", 14, 5 }, { "chick", 6, 0 },
        { "pig", 12, 2 }, { "cat", 13, 1 }, { "frog", 7, 2 }, { "hedgehog", 15, 3 } };

    // Linear search over a short table. An id that is not listed gets the first anchor, the
    // mouse's, so a new animal still wears a hat, though perhaps not in the right place.
    const HatAnchor& hat_anchor(std::string_view id)
    {
        for (const HatAnchor& h : HAT)
            if (h.id == id)
                return h;
        return HAT[0];
    }

    class PartyTheme final : public ArtTheme {
    public:
        PartyTheme()
            : ArtTheme({ .id = "party", .label = "Un animal par minute", .order = 40, .thumb_progress = 0.62 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        static Vec2 _seat(int j, int n);
        static Color _hat_col(int j, const Color& accent);
        void _animal(int who, Look look, Vec2 c, bool face_right, int s, const Color& hat_col);
        void _hat(int x, int y, int s, const Color& col, int tilt);
        void _seat_animal(int j, int n, int k, double t);
        void _eater(const TimerState& st, int k, Vec2 pos, double es);
        void _party(const TimerState& st, const PartyLayers& L, int n);
        // The party popper in either bottom corner.
        enum class Corner { Left, Right };
        void _popper(const PartyLayers& L, Corner corner, double ft, const Color& accent);
        // Written into `out` in place, so that a frame does not allocate a new text.
        void _subtitle(std::string& out, int k, int n, double es) const;

        // The table sprites, looked up once: the sprite table's own lookup builds a key text on
        // every call, and a frame draws up to fourteen of them.
        const Image& _guest(int who, Look look, int s);
        void _fetch_sprites();

        kit::EllipseKit m_kit;
        Color m_accent;
        // One slot for each animal, look and scale class. Only right-facing sprites are held; the
        // left-facing ones are derived from them at draw time.
        std::array<std::shared_ptr<const Image>, KINDS * 4 * 2> _guests;
        std::array<std::string, KINDS> m_names;
        std::shared_ptr<const Image> m_heart, m_star, m_zk;
    };

    // m_heart doubles as the mark that everything has been fetched, so later builds return at
    // once. The names are stored in the order of TimerArt::ANIMALS and share its index with the
    // sprite cache.
    void PartyTheme::_fetch_sprites()
    {
        if (m_heart)
            return;
        m_heart = Sprites::get_img("heart");
        m_star = Sprites::get_img("star");
        m_zk = Sprites::get_img("zk");
        for (int who = 0; who < KINDS; ++who)
            m_names[who] = Sprites::animal_name(TimerArt::ANIMALS[who]);
    }

    const Image& PartyTheme::_guest(int who, Look look, int s)
    {
        // Animal 2 chewing at scale 2 lands in slot (2 * 4 + 1) * 2 + 1 = 19. Scales from 2
        // upwards share a slot, so whichever is asked for first would stay; the callers here use 1
        // and 2 only.
        auto& slot = _guests[(who * 4 + int(look)) * 2 + (s >= 2 ? 1 : 0)];
        if (!slot)
            slot = Sprites::get_img(TimerArt::ANIMALS[who], LOOK_NAMES[int(look)], Facing::Right, s);
        return *slot;
    }

    std::unique_ptr<ThemeLayers> PartyTheme::build(const TimerState& st)
    {
        _fetch_sprites();
        return PartyTable::build(st);
    }

    // Gives the point on the table where a guest's feet rest, a quarter of the way into the slice
    // it ate. With n = 4, guest 0 has fraction 0.9375 and sits at about (96.5, 57.4), just right
    // of the rear middle. The front half uses a smaller vertical radius than the rear half, 38
    // against 44.
    Vec2 PartyTheme::_seat(int j, int n)
    {
        double f = 1 - (j + 0.25) / n;
        double c = std::cos(TAU * f);
        return { 72 - 64 * std::sin(TAU * f), 98 - (c > 0 ? 44 : 38) * c };
    }

    Color PartyTheme::_hat_col(int j, const Color& accent)
    {
        switch (j % 6) {
        case 1:
            return Color::hex("4fc3f7");
        case 2:
            return Color::hex("7ed957");
        case 4:
            return Color::hex("f6a6c6");
        case 5:
            return Color::hex("ff9f43");
        default:
            return accent;
        }
    }

    // Builds a striped cone upwards from its brim, with x at the brim's middle and y on the brim's
    // row. Each row is drawn as a wider ink line with the colour over it, which leaves the outline
    // at both ends.
    void PartyTheme::_hat(int x, int y, int s, const Color& col, int tilt)
    {
        Pix& pix = art->pix;
        const int rows = 6 * s;
        for (int r = 0; r < rows; ++r) {
            int yy = y - rows + r;
            int hw = round_int((r + 1) * 2.5 * s / rows);
            // The lean fades towards the brim: at scale 1 and tilt 1 the tip moves a full pixel
            // and the lowest row, at 1/6, none. The hat therefore stays put on the head while its
            // tip points sideways.
            int ox = round_int(double(tilt) * (rows - r) / rows);
            bool coloured = (r / (2 * s)) % 2 == 0;
            pix.rect(x - hw - 1 + ox, yy, 2 * hw + 3, 1, INK);
            pix.rect(x - hw + ox, yy, 2 * hw + 1, 1, coloured ? col : Color::white());
            pix.px(x + hw + ox, yy, coloured ? col.darkened(0.3f) : Color::hex("dddddd"));
        }
        pix.rect(x - trunc_int(2.5 * s) - 1, y, trunc_int(5.0 * s) + 3, 1, INK);
        pix.disc(x + tilt + 0.5, y - rows - 0.5, 1.6 * s, INK);
        pix.disc(x + tilt + 0.5, y - rows - 0.5, 1.6 * s - 0.8, Color::white());
    }

    // Draws a sprite centred on c and puts the hat on afterwards, so that the hat covers the head.
    void PartyTheme::_animal(int who, Look look, Vec2 c, bool face_right, int s, const Color& hat_col)
    {
        const Image& right = _guest(who, look, s);
        const Image& im = face_right ? right : m_kit._flip_of(right);
        const int w = im.width(), h = im.height();
        const int x0 = round_int(c.x - w / 2.0), y0 = round_int(c.y - h / 2.0);
        art->pix.blit(im, x0, y0);
        const HatAnchor& anchor = hat_anchor(TimerArt::ANIMALS[who]);
        // Anchors are given for scale 1, facing right. The mouse's column 13 becomes 14 at scale 1
        // and 26 + 1 + 1 = 28 at scale 2, where s / 2 moves it within the enlarged pixel. For a
        // flipped sprite the column is mirrored inside the image width.
        int hx = anchor.x * s + 1 + s / 2;
        if (!face_right)
            hx = w - 1 - hx;
        _hat(x0 + hx, y0 + anchor.y * s + 1, s, hat_col, face_right ? 1 : -1);
    }

    // Draws a guest who has already eaten. The sprite centre is raised by half the idle height so
    // that the feet stay at the seat, and guests left of column 72 face right, towards the cake.
    void PartyTheme::_seat_animal(int j, int n, int k, double t)
    {
        Pix& pix = art->pix;
        const int who = j % KINDS;
        const Vec2 seat = _seat(j, n);
        const Image& idle = _guest(who, Look::Idle, 1);
        const Vec2 c = seat + Vec2 { 0, -idle.height() / 2.0 + 1 };
        const bool face_right = seat.x < 72;
        const Color hat = _hat_col(j, m_accent);
        pix.ellipse(seat.x, seat.y, 0.45 * idle.width(), 1.6, Cake::SHADE.with_alpha(0.18f));

        // The two guests who ate last stay awake; the others have dozed off.
        if (j < k - 2) {
            _animal(who, Look::Sleep, c, face_right, 1, hat);
            double ph = posmod(0.4 * t + 0.37 * j, 1);
            if (ph < 0.8)
                pix.blit(*m_zk, trunc_int(c.x + (face_right ? 6 : -10) + 4 * ph), trunc_int(c.y - 12 - 10 * ph));
            return;
        }
        // A cycle of 2 phase units lasts about 2.9 seconds and is shifted by j, so that neighbours
        // do not move together. The hop takes the first 0.4 units and overrides a blink with the
        // chewing look; the heart starts at 0.3, before the landing, and rises until 1.2.
        double ph = posmod(0.7 * t + 0.53 * j, 2);
        Look look = posmod(t + j, 3.1) < 0.15 ? Look::Blink : Look::Idle;
        int dy = 0;
        if (ph < 0.4) {
            dy = -round_int(3 * std::sin(PI * ph / 0.4));
            look = Look::Chew;
        }
        _animal(who, look, c + Vec2 { 0, double(dy) }, face_right, 1, hat);
        if (ph > 0.3 && ph < 1.2)
            pix.blit(*m_heart, trunc_int(c.x) - 2, trunc_int(c.y - 16 - 8 * (ph - 0.3)));
    }

    // Draws the large animal of the current slice in one of four states: ready before the start,
    // arriving, eating or paused. pos is its resting place beside the cut; each state only moves c
    // around it and picks a look.
    void PartyTheme::_eater(const TimerState& st, int k, Vec2 pos, double es)
    {
        Pix& pix = art->pix;
        const double t = st.t;
        const int who = k % KINDS;
        const bool ready = TimerArt::_progress(st) >= 0.9995 && !st.running;
        const bool arriving = st.running && es < Cake::ARRIVE;
        const bool eating = st.running && !arriving;
        Vec2 c = pos;
        bool face_right = pos.x < 72;
        Look look = Look::Idle;

        if (ready) {
            double ph = posmod(t, 1.6);
            if (ph < 0.5)
                c.y -= 4 * std::sin(PI * ph / 0.5);
            look = posmod(t, 3.3) < 0.15 ? Look::Blink : Look::Idle;
        } else if (arriving) {
            // Three hops in from the nearest side edge, in a burst of stars.
            const Vec2 from { pos.x < 72 ? 6.0 : 138.0, std::clamp(pos.y + 6, 70.0, 120.0) };
            double q = es / Cake::ARRIVE;
            if (q < 0.25)
                for (int i = 0; i < 5; ++i) {
                    double a = TAU * i / 5 + 8 * q, rho = 6 + 40 * q;
                    pix.blit(
                        *m_star, trunc_int(from.x + rho * std::cos(a)) - 2, trunc_int(from.y + rho * std::sin(a)) - 2);
                }
            double hop = posmod(3 * q, 1);
            // The eased weight starts and ends with zero speed, while hop runs through three arcs
            // in the same time. Halfway, at q = 0.5, the animal is midway between from and pos and
            // at the top of its second hop, 9 pixels up. At q = 1 both terms bring it exactly to
            // pos, so eating begins without a jump.
            c = from + (pos - from) * (3 * q * q - 2 * q * q * q);
            c.y -= 9 * std::sin(PI * hop);
            face_right = from.x < pos.x;
            look = hop > 0.3 && hop < 0.7 ? Look::Chew : Look::Idle;
        } else if (eating) {
            if (cycle_frame(6 * t, 2) == 0) {
                look = Look::Chew;
                c.y += 1;
            } else {
                look = posmod(t, 3.3) < 0.16 ? Look::Blink : Look::Idle;
            }
        } else {
            // Paused: blinks and looks about.
            look = posmod(t, 2.9) < 0.18 ? Look::Blink : Look::Idle;
            if (posmod(t, 5) > 3.5)
                face_right = !face_right;
        }

        const Image& idle = _guest(who, Look::Idle, 2);
        const double w = idle.width(), h = idle.height();
        // The shadow follows c sideways but takes its row from pos, so it stays on the ground
        // while the body hops.
        pix.ellipse(c.x, pos.y + h / 2 - 1, 0.4 * w, 2, Cake::SHADE.with_alpha(0.2f));
        _animal(who, look, c, face_right, 2, _hat_col(k, m_accent));
        if (!eating)
            return;
        const int dir = face_right ? 1 : -1;
        const Vec2 mouth = c + Vec2 { 0.45 * w * dir, 2 };
        const std::array<Color, 3> crumbs = { Color::hex("9c6643"), Cake::_frost(m_accent).mid, Color::hex("e5485f") };
        for (int i = 0; i < 4; ++i) {
            double ph = posmod(1.7 * t + i / 4.0, 1);
            // Crumbs fly back from the mouth, against the facing direction, in an arc: at phase
            // 0.5 they are 12 - 5 = 7 pixels above it, and at the end 10 below. The last term
            // spreads the four of them sideways.
            Vec2 q = mouth + Vec2 { -dir * (2 + 12 * ph) + 2 * (i - 1.5), -12 * std::sin(PI * ph) + 10 * ph };
            int x = trunc_int(q.x), y = trunc_int(q.y);
            pix.rect(x, y, 2, 2, crumbs[i % 3]);
            pix.px(x + 1, y + 1, INK);
        }
    }

    // Draws one popper at time ft within a repeating cycle of 4.5 seconds: the cone, four ribbons
    // and a short ring of sparks. Both corners share the code, with dir mirroring the horizontal
    // parts and the right one starting two colours further on.
    void PartyTheme::_popper(const PartyLayers& L, Corner corner, double ft, const Color& accent)
    {
        const bool right = corner == Corner::Right;
        Pix& pix = art->pix;
        const double ph = posmod(ft, 4.5);
        const Image& im = L.popper[right ? 1 : 0];
        const int dir = right ? -1 : 1;
        const Vec2 apex { right ? 136.0 : 7.0, 141 };
        const Vec2 mouth = apex + Vec2 { 11.0 * dir, -12 };
        // For the first 0.15 seconds of a cycle the cone sits one row lower, as a recoil.
        pix.blit(im, right ? 137 - im.width() : 7, ph < 0.15 ? 127 : 126);

        const std::array<Color, 5> cols
            = { accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"), Color::hex("f6a6c6") };
        for (int i = 0; i < 4; ++i) {
            double ang = -(50 + 11 * i) * PI / 180;
            Vec2 v = Vec2 { dir * std::cos(ang), std::sin(ang) } * (88 + 10 * i);
            const Color& c = cols[(i + (right ? 2 : 0)) % 5];
            // sigma is flight time along the path. Only the stretch between from and to is
            // painted, so the ribbon grows out of the mouth, then travels at a fixed length of
            // 0.32, sampled every 1/70, which makes at most 23 squares.
            const double from = std::max(0.9 * ph - 0.32, 0.0), to = 0.9 * ph;
            for (int m = 0;; ++m) {
                double sigma = from + m / 70.0;
                if (sigma >= to)
                    break;
                Vec2 q = mouth + v * sigma + Vec2 { 2.5 * std::sin(28 * sigma + 2 * i), 95 * sigma * sigma };
                // Skipping instead of stopping matters here, because a ribbon that leaves over the
                // top falls back into view further along its path.
                if (q.y < 0 || q.y > 143)
                    continue;
                // The shade depends on sigma itself and not on m, so the bands of three samples
                // stay fixed to the path while the ribbon slides along it.
                bool even = trunc_int(70 * (sigma + 1 / 70.0) / 3) % 2 == 0;
                pix.rect(trunc_int(q.x), trunc_int(q.y), 2, 2, even ? c : c.darkened(0.25f));
            }
        }
        if (ph < 0.5)
            for (int i = 0; i < 6; ++i) {
                double a = TAU * i / 6 + 3 * ph, rho = 3 + 16 * ph;
                pix.px(trunc_int(mouth.x + rho * std::cos(a)), trunc_int(mouth.y + rho * std::sin(a)),
                    Color::hex("fff3a6"));
            }
    }

    // Paints the scene after the end. Its movements run mostly on finish_t, so they start from
    // zero when the timer finishes; only the sway of the streamers follows the general clock.
    void PartyTheme::_party(const TimerState& st, const PartyLayers& L, int n)
    {
        Pix& pix = art->pix;
        const double ft = st.finish_t, t = st.t;

        // Streamers unroll from the top.
        const std::array<Color, 6> streamers = { m_accent, Color::hex("ffd84a"), Color::hex("4fc3f7"),
            Color::hex("7ed957"), Color::hex("f6a6c6"), m_accent };
        for (int i = 0; i < 6; ++i) {
            // Streamers grow by 30 rows a second up to 50, 62 or 74, so the longest is fully out
            // after about 2.5 seconds.
            double length = std::min(30 * ft, 50.0 + 12 * (i % 3));
            for (int s = 0; s < trunc_int(length); ++s)
                pix.rect(trunc_int(12 + 24 * i + 3 * std::sin(0.35 * s + 3 * t + i)), 2 + s, 2, 1,
                    (s / 3) % 2 == 0 ? streamers[i] : streamers[i].darkened(0.2f));
        }

        // Every guest jumps at its seat, from the back to the front.
        std::array<int, 12> order {};
        for (int j = 0; j < n; ++j)
            order[j] = j;
        // A smaller y is further back, so nearer guests overlap the ones behind them. The array
        // holds twelve entries, which n must not exceed.
        std::sort(order.begin(), order.begin() + n, [n](int a, int b) { return _seat(a, n).y < _seat(b, n).y; });
        for (int i = 0; i < n; ++i) {
            const int j = order[i], who = j % KINDS;
            const Vec2 seat = _seat(j, n);
            const Image& idle = _guest(who, Look::Idle, 1);
            // The phase lags by 0.18 for each guest, about 0.11 seconds, so the jump runs round
            // the table as a wave. The shadow below narrows as the guest rises.
            double jump = 6 * std::abs(std::sin(PI * posmod(1.6 * ft - 0.18 * j, 1)));
            pix.ellipse(seat.x, seat.y, 0.45 * idle.width() - 0.3 * jump, 1.6, Cake::SHADE.with_alpha(0.18f));
            Vec2 c = seat + Vec2 { 0, -idle.height() / 2.0 + 1 - jump };
            _animal(who, jump > 3 ? Look::Chew : Look::Idle, c, seat.x < 72, 1, _hat_col(j, m_accent));
        }

        // The guest who ate the last slice also dances, big, on the plate.
        double jump2 = 7 * std::abs(std::sin(3.2 * ft));
        pix.ellipse(72, 103, 14 - 0.6 * jump2, 3, Cake::SHADE.with_alpha(0.2f));
        _animal((n - 1) % KINDS, jump2 > 4 ? Look::Chew : Look::Idle, { 72, 90 - jump2 }, cycle_frame(0.8 * ft, 2) == 0,
            2, _hat_col(n - 1, m_accent));

        for (int i = 0; i < 3; ++i) {
            double q = posmod(0.7 * ft + i / 3.0, 1);
            if (q < 0.85)
                pix.blit(*m_heart, trunc_int(54 + 16 * i + 2 * std::sin(7 * q)), trunc_int(70 - 22 * q));
        }

        _popper(L, Corner::Left, ft, m_accent);
        // The right popper fires 0.35 seconds after the left. Until then it is given the end of a
        // cycle: at ft = 0.1 it gets 4.25, when its ribbons have long dropped below the canvas.
        double late = ft - 0.35;
        _popper(L, Corner::Right, late < 0 ? late + 4.5 : late, m_accent);
        art->info.subtitle
            = ft < 4 ? "Tout le gâteau est mangé ! Joyeux anniversaire !" : "Hourra ! Tout le monde fait la fête !";
    }

    void PartyTheme::_subtitle(std::string& out, int k, int n, double es) const
    {
        const std::string& name = m_names[k % KINDS];
        if (es < Cake::ARRIVE) {
            out.assign("Voici ").append(name);
            // The gender follows the article in the stored name: one that starts with "la " gets
            // "Elle", any other gets "Il".
            out.append(name.starts_with("la ") ? " ! Elle souffle sa bougie." : " ! Il souffle sa bougie.");
            return;
        }
        out.assign(name);
        // Only a plain ASCII letter is raised. A name that starts with an accented letter keeps
        // it, since changing one byte of a multi-byte character would corrupt the text.
        if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
            out[0] = char(out[0] - 'a' + 'A');
        if (n == 1) {
            out.append(" mange tout le gâteau…");
            return;
        }
        // With the ellipsis taking three bytes in UTF-8, even two integers of eleven characters
        // need 46 bytes with the terminator, so the text is not cut short.
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, " mange la part %d sur %d…", k + 1, n);
        out.append(numbers);
    }

    void PartyTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<PartyLayers>(layers);
        art->_set_base(L.base);
        // Has to be set before any guest is drawn, since the hats, crumbs and streamers take their
        // colour from it.
        m_accent = st.accent;
        Cake::_balloons(art->pix, L, st.t, st.finished);

        // One slice per guest; the renderer's caller chimes when `slice` grows.
        const double p = TimerArt::_progress(st);
        const kit::RunParts parts = kit::run_parts(st);
        const int n = parts.n, k = parts.k;
        const double es = parts.since;
        parts.report(art->info);

        if (st.finished) {
            Cake::_cake(art->pix, L, 0, n, k, st.t, st.running, es);
            _party(st, L, n);
            return;
        }

        // The eater stands in the eaten gap next to the cut face, behind the cake when cb > 0.
        const double fe = p >= 0.9995 && !st.running ? 0.62 : p + 0.012 + 0.04 * std::max(-std::cos(TAU * p), 0.0);
        const double cb = std::cos(TAU * fe);
        const Vec2 pos = Cake::_top(fe, 58 + 11 * std::max(cb, 0.0), 100) + Vec2 { 0, -13 };
        const bool behind = cb > 0;

        // Only guests with an index below k have eaten and are seated. Those above row 96 are
        // painted before the cake, so that it can hide them, and the rest after it.
        for (int j = 0; j < k; ++j)
            if (_seat(j, n).y < 96)
                _seat_animal(j, n, k, st.t);
        if (behind)
            _eater(st, k, pos, es);
        Cake::_cake(art->pix, L, p, n, k, st.t, st.running, es);
        if (!behind)
            _eater(st, k, pos, es);
        for (int j = 0; j < k; ++j)
            if (_seat(j, n).y >= 96)
                _seat_animal(j, n, k, st.t);

        // While waiting or paused the subtitle is left untouched here.
        if (st.running)
            _subtitle(art->info.subtitle, k, n, es);
    }

    // Initialising this constant runs the registration as a side effect. The registry receives a
    // factory, so a theme object is made only when one is asked for.
    const bool registered = ThemeRegistry::add("party", [] { return std::make_unique<PartyTheme>(); });

}

}
