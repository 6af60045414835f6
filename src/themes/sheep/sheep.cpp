// A sheep grazes a round meadow clockwise from 12 o'clock; at the end a lamb joins it and
// night falls over the countryside.

#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/kit/eaten_disc.h"
#include "themes/kit/figure_kit.h"
#include "themes/sheep/figure.h"
#include "themes/sheep/scene.h"

#include <array>
#include <cmath>
#include <string_view>

namespace sheep {

namespace {

    // Paints the countryside once into layers and then composes each frame from them. build fills
    // the layers, among them the sky mask that keeps clouds, stars and moon off land and fence,
    // and sets the figure's accent, so it has to run before draw. draw lays down the partly eaten
    // meadow first, then the sheep, then the near fence over it; a finished timer branches to the
    // finale, which follows the same order with its own figures. Motion is computed from the time
    // alone, with no position kept between frames.
    constexpr int S = TimerArt::S;

    // Filled by build and handed back to draw on every frame. The pictures stay as built; tint is
    // refilled before each use, so nothing in it carries over.
    struct SheepLayers : ThemeLayers {
        kit::EatenDisc::Layers disc;
        Image front; // the near half of the fence, over the sheep
        std::vector<uint8_t> sky = std::vector<uint8_t>(S * S, 0); // 1 where clouds, stars and moon may show
        Image shadow; // a cloud's shadow
        Image tint { S, S }; // scratch for the night tint
    };

    // The turf under the cut, while the cut shows.
    void paint_cut_face(Pix& p, kit::EatenDisc::Cut cut)
    {
        // Five lines one pixel apart fan from the meadow's middle to the rim point of the cut.
        // They run from the lowest, a faint shadow, up to the light turf just under the grass, so
        // where two share a pixel the upper one wins.
        const int x1 = cut.x1, y1 = cut.y1;
        p.line(73, 77, x1 + 1, y1 + 5, GRASS_SHADOW.with_alpha(0.25f));
        p.line(72, 76, x1, y1 + 4, GRASS_SHADOW.with_alpha(0.3f));
        p.line(72, 75, x1, y1 + 3, Color::hex("2f7024"));
        p.line(72, 74, x1, y1 + 2, Color::hex("3f8a2e"));
        p.line(72, 73, x1, y1 + 1, Color::hex("5aa83a"));
    }

    // Two clouds drifting right through the open sky; night greys them.
    void clouds(Pix& p, double t, const std::vector<uint8_t>& sky, double night)
    {
        const Color upper = Color::white().lerp(Color::hex("8e8fbf"), float(night));
        const Color lower = Color::hex("dceff8").lerp(Color::hex("6f6fa0"), float(night));
        Image& im = *p.img;
        for (int k = 0; k < 2; ++k) {
            // The wrap happens out of sight on the left: at cx = -23 the last column tried is -11.
            // At t = 0 the clouds stand at -13 and 67, and the second drifts faster, 1.5 against
            // 1.1 px a second.
            double cx = posmod(10 + (1.1 + 0.4 * k) * t + 80 * k, 190) - 23;
            double cy = 8 + 7 * k;
            for (int y = trunc_int(cy) - 5; y <= trunc_int(cy) + 3; ++y)
                for (int x = trunc_int(cx) - 12; x <= trunc_int(cx) + 12; ++x) {
                    // contains must come first, since the mask is indexed by y * S + x and a cloud
                    // partly outside the picture would read a wrong or missing entry.
                    if (!im.contains(x, y) || !sky[y * S + x])
                        continue;
                    double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                    double ex = dx + 3, ey = dy + 3;
                    // The shape is the union of two ellipses: a flat body of 11 by 3.5 and a puff
                    // of 5.5 by 4 centred 3 px to the left and above.
                    bool inside = (dx / 11) * (dx / 11) + (dy / 3.5) * (dy / 3.5) <= 1
                        || (ex / 5.5) * (ex / 5.5) + (ey / 4) * (ey / 4) <= 1;
                    if (inside)
                        im.set_pixel(x, y, y < cy + 1.5 ? upper : lower);
                }
        }
    }

    // The three share one formula; 7.3 seconds of delay and a phase per index keep them apart.
    void butterflies(Pix& p, double t)
    {
        static constexpr std::array<Color, 3> COLOURS
            = { Color::hex("ffffff"), Color::hex("ffd84a"), Color::hex("f6a6c6") };
        for (int i = 0; i < 3; ++i) {
            double tt = t + 7.3 * i;
            // The sines keep x within 22 to 122 and y within 24 to 114, the small second term in y
            // adding a flutter of up to 2 px.
            int x = trunc_int(72 + 50 * std::sin(0.31 * tt + i));
            int y = trunc_int(70 + 44 * std::sin(0.53 * tt + 2 * i) - 2 * std::abs(std::sin(4 * tt)));
            const Color& c = COLOURS[i];
            p.px(x + 1, y + 6, GRASS_SHADOW.with_alpha(0.25f));
            // Frame 0 of the three shows the wings folded upright, the others show them spread.
            if (cycle_frame(9 * tt, 3) != 0) {
                // Ink squares go down first and smaller coloured ones cover part of them; the ink
                // left over outlines the wing. The body comes last, over both poses.
                p.rect(x - 3, y - 2, 3, 3, INK);
                p.rect(x + 1, y - 2, 3, 3, INK);
                p.rect(x - 3, y - 2, 2, 2, c);
                p.rect(x + 2, y - 2, 2, 2, c);
                p.px(x - 2, y, c.darkened(0.15f));
                p.px(x + 2, y, c.darkened(0.15f));
                p.px(x - 1, y - 1, c);
                p.px(x + 1, y - 1, c);
            } else {
                p.rect(x - 1, y - 4, 1, 4, c);
                p.rect(x + 1, y - 4, 1, 4, c.darkened(0.1f));
                p.px(x - 1, y - 4, INK);
                p.px(x + 1, y - 4, INK);
            }
            p.rect(x, y - 2, 1, 4, INK);
        }
    }

    // The second bird flies 9 px ahead and 5 px lower, with its wing beat shifted by 0.3. Both
    // wrap from x = 170 back to -30.
    void birds(TimerArt& art, double t)
    {
        for (int k = 0; k < 2; ++k)
            art._bird(posmod(7 * t + 9 * k, 200) - 30, 10 + 5 * k + 3 * std::sin(0.8 * t + k), t + 0.3 * k);
    }

    // "bêê" in a 3 x 6 font.
    void bleat(Pix& p, int x, int y)
    {
        // Each string is a pixel row and x marks ink. In the second glyph the top two rows are the
        // circumflex and the e fills the four below.
        static constexpr std::array<std::string_view, 6> B = { "x..", "x..", "xx.", "x.x", "x.x", "xx." };
        static constexpr std::array<std::string_view, 6> E_HAT = { ".x.", "x.x", ".x.", "xxx", "x..", ".xx" };
        const Color ink = Color::hex("4a3a5a");
        for (int g = 0; g < 3; ++g) {
            // One b, then the same ê twice, 5 px apart, which makes the word 13 px wide.
            const auto& glyph = g == 0 ? B : E_HAT;
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 3; ++col)
                    if (glyph[row][col] == 'x')
                        p.px(x + 5 * g + col, y + row, ink);
        }
    }

    // right puts the bubble to the right of the anchor with its tail at the lower left; otherwise
    // both are mirrored.
    void bubble(Pix& p, Vec2 anchor, bool right)
    {
        // The limits count the ink border, which is 1 px larger on each side: x = 1 puts it at
        // column 0 and x = 124 ends it at column 143. The tail is placed from the clamped x and so
        // moves with the bubble.
        int x = std::clamp(right ? trunc_int(anchor.x) + 2 : trunc_int(anchor.x) - 21, 1, 124);
        int y = std::max(trunc_int(anchor.y) - 11, 1);
        TimerArt::_round_rect(p, x - 1, y - 1, 21, 13, 4, INK);
        TimerArt::_round_rect(p, x, y, 19, 11, 3, Color::white());
        p.rect(x + 1, y + 9, 17, 1, Color::hex("e6e1ee"));
        // The tail points down toward the sheep.
        int tx = right ? x + 3 : x + 14;
        int outer = right ? tx : tx + 2;
        // This white run covers the border's bottom row at y + 11, which opens the outline so that
        // bubble and tail join. It has to follow the two round rectangles.
        p.rect(tx, y + 11, 3, 1, Color::white());
        p.px(tx - 1, y + 11, INK);
        p.px(tx + 3, y + 11, INK);
        p.px(outer, y + 12, Color::white());
        p.px(right ? tx - 1 : tx + 3, y + 12, INK);
        p.px(tx + 1, y + 12, INK);
        p.px(outer, y + 13, INK);
        bleat(p, x + 3, y + 2);
    }

    // Runs after the night tint in the finale, so that the lights keep their own colours.
    void stars(Pix& p, double t, double night, const std::vector<uint8_t>& sky)
    {
        // Candidate places; a star whose pixel is not open sky is skipped when drawing.
        static constexpr std::array<std::pair<int, int>, 11> AT = { { { 6, 5 }, { 19, 3 }, { 30, 9 }, { 8, 14 },
            { 26, 17 }, { 110, 4 }, { 124, 10 }, { 138, 3 }, { 133, 14 }, { 102, 12 }, { 36, 2 } } };
        auto open = [&](int x, int y) { return p.img->contains(x, y) && sky[y * S + x]; };
        for (int i = 0; i < 11; ++i) {
            auto [x, y] = AT[i];
            // Stars come out one after another as night goes from 0 to 1: the first is full at
            // 1/3, while the last starts at 2/3 and is full at 1.
            double a = std::clamp(3 * night - 0.2 * i, 0.0, 1.0);
            if (a <= 0 || !open(x, y))
                continue;
            p.px(x, y, Color(1, 0.95f, 0.7f, float(a)));
            // Only a fully lit star twinkles. Each arm is tested by itself, so a star beside a
            // hill loses just the arms that would fall on it.
            if (a >= 1 && std::sin(2.5 * t + 1.9 * i) > 0.3)
                for (auto [dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } })
                    if (open(x + dx, y + dy))
                        p.px(x + dx, y + dy, Color(1, 1, 0.85f, 0.6f));
        }
        if (night <= 0.3)
            return;
        // A crescent moon in the upper right corner.
        float alpha = float(std::clamp(2 * (night - 0.3), 0.0, 1.0));
        for (int y = 2; y <= 14; ++y)
            for (int x = 124; x <= 136; ++x) {
                // The crescent is a disc of radius 4.8 round (130, 8) minus a disc of radius 4
                // shifted 2.5 px right and 1.5 px up. Pixels from 3.9 outward get the darker gold
                // as a rim.
                double d = std::hypot(x + 0.5 - 130, y + 0.5 - 8);
                if (d >= 4.8 || std::hypot(x + 0.5 - 132.5, y + 0.5 - 6.5) < 4.0 || !open(x, y))
                    continue;
                p.px(x, y, d < 3.9 ? Color(1, 0.95f, 0.7f, alpha) : Color(0.95f, 0.85f, 0.55f, alpha));
            }
    }

    // Each light glows for half of its sine wave, about 1.4 seconds, and is dark for the other
    // half. Its strength is also scaled by night, so the lights fade in with the dusk.
    void fireflies(Pix& p, double t, double night)
    {
        for (int i = 0; i < 7; ++i) {
            double g = std::sin(2.2 * t + 1.7 * i);
            if (g < 0)
                continue;
            int x = trunc_int(72 + 48 * std::sin(0.4 * t + 2.1 * i));
            int y = trunc_int(72 + 42 * std::sin(0.33 * t + 1.3 * i));
            float a = float(night * g);
            p.rect(x, y, 2, 2, Color(1, 1, 0.65f, a));
            const Color halo(0.85f, 1, 0.4f, 0.45f * a);
            p.px(x - 1, y, halo);
            p.px(x + 2, y + 1, halo);
            p.px(x, y - 1, halo);
            p.px(x + 1, y + 2, halo);
        }
    }

    const char* running_subtitle(const TimerState& st)
    {
        // The tests are made in order, so p matters only from 0.67 eaten on, where it chooses
        // between the last two lines.
        const double eaten = TimerArt::_elapsed(st), p = TimerArt::_progress(st);
        if (eaten < 0.34)
            return "Le mouton broute la prairie…";
        if (eaten < 0.67)
            return "Miam, de l'herbe bien verte !";
        if (p > 0.12)
            return "La prairie est presque toute broutée…";
        return "Encore un petit coin d'herbe !";
    }

    const char* finale_subtitle(double ft)
    {
        // The limits follow the steps in finale: the lamb sets out at 1.2 and lies down at 3.2,
        // and at 6 the sheep closes its eyes. Change them together.
        if (ft < 1.2)
            return "Toute l'herbe est broutée ! Bravo !";
        if (ft < 3.2)
            return "Un petit agneau arrive…";
        if (ft < 6.0)
            return "Le soir tombe, les étoiles s'allument.";
        return "Bonne nuit, les moutons ! C'est fini.";
    }

    class SheepTheme final : public ArtTheme {
    public:
        SheepTheme()
            : ArtTheme(
                { .id = "sheep", .label = "Mouton & prairie", .order = 20, .thumb_progress = 0.62, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override
        {
            // draw takes its sprites from m_figure, so the accent has to be set here, before the
            // first frame.
            m_figure.reset(st.accent);
            auto L = std::make_unique<SheepLayers>();
            // The fixed seed gives the same scenery on each build. The painters below share this
            // generator, so one more draw in an earlier painter changes what the later ones place.
            Rng rng(11);
            Pix canvas;
            paint_landscape(canvas, L->sky, rng);
            // A copy is needed, because painting goes on in the same canvas and the mask is later
            // corrected by comparing the two.
            const Image landscape = *canvas.img;
            paint_path_and_ground(canvas, rng);
            // The stakes take no random numbers, so switching them on or off leaves the grass and
            // flowers where they were.
            if (st.show_ticks)
                paint_ticks(canvas, st.total);
            paint_fence(canvas, FenceHalf::Back);
            // Has to come after path, stakes and back fence: what they painted over stops being
            // sky, and clouds and stars then pass behind it.
            forget_changed_sky(L->sky, *canvas.img, landscape);
            // base is taken before the grass is painted and full after it, so the two differ by
            // the meadow alone.
            L->disc.base = canvas.img->data();
            paint_meadow(canvas, rng);
            L->disc.full = canvas.img->data();
            // The near fence gets its own canvas because it is blitted over the sheep on every
            // frame.
            Pix front;
            paint_fence(front, FenceHalf::Front);
            L->front = std::move(*front.img);
            L->disc.side = meadow_side();
            L->shadow = cloud_shadow();
            return L;
        }

        void draw(const TimerState& st, ThemeLayers& layers) override
        {
            auto& L = layers_as<SheepLayers>(layers);
            Pix& pix = art->pix;
            double p = TimerArt::_progress(st);
            // This comes first in a frame; all that follows is painted on top of it.
            MEADOW.paint(*art, L.disc, p, paint_cut_face);
            if (st.finished) {
                finale(st, L);
                return;
            }
            clouds(pix, st.t, L.sky, 0);
            kit::EatenDisc::Eater at = MEADOW.eater(p);
            if (st.running)
                graze(at, st.t);
            else
                pause(at, st.t);
            pix.blit(L.front, 0, 0);
            butterflies(pix, st.t);
            birds(*art, st.t);
            // The shadows are half of the 230 px lap apart. At the wrap x is -60, where a picture
            // 48 px wide lies wholly outside the left edge.
            for (int k = 0; k < 2; ++k)
                pix.blit(L.shadow, trunc_int(posmod(3.5 * st.t + 115 * k, 230)) - 60,
                    trunc_int(40 + 38 * k + 12 * std::sin(0.13 * st.t + 2 * k)));
            if (st.running)
                art->info.subtitle = running_subtitle(st);
        }

    private:
        // Puts a figure by its feet point, lifted off the ground by lift pixels, over its shadow.
        void put(const Look& look, Vec2 feet, double lift, double shadow_rx)
        {
            Pix& pix = art->pix;
            // The shadow ignores lift and stays at the feet, which is what makes a hop read as
            // leaving the ground.
            kit::ground_shadow(pix, feet + Vec2 { 0, 1 }, shadow_rx, 2.4, GRASS_SHADOW, 0.25);
            auto im = m_figure.get(look);
            double s = Figure::scale(look.lamb), fx = Figure::feet(look.lamb).x;
            // Mirroring moves the feet within the image. If it were 60 wide with feet at 20, the
            // flipped feet would be at 40, so x is feet.x - 40.
            int x = round_int(look.flip ? feet.x - (im->width() - fx) : feet.x - fx);
            int y = round_int(feet.y - lift - 42 * s) - 1;
            pix.blit(*im, x, y);
        }

        // Head down in the grass for most of a 6-second cycle, then up to chew.
        void graze(const kit::EatenDisc::Eater& at, double t)
        {
            bool even = cycle_frame(6 * t, 2) == 0;
            // The head is down for 4.6 of every 6 seconds. Blink and ear twitch run on cycles of
            // 3.4 and 2.3 seconds, so they fall at changing points of the grazing.
            bool head_down = posmod(t, 6) <= 4.6;
            Look look;
            look.pose = head_down ? Pose::Graze : Pose::Stand;
            look.mouth = head_down ? (even ? Mouth::Bite : Mouth::Chew) : (even ? Mouth::Chew : Mouth::Closed);
            look.eye = posmod(t, 3.4) < 0.15 ? Eye::Blink : Eye::Open;
            look.ear_up = posmod(t, 2.3) < 0.2;
            look.flip = !at.face_right;
            put(look, at.anchor, 0, 17);
            if (!head_down)
                return;
            // The blades start in front of the feet, 24 px along the facing direction and 4 px up,
            // and fly forward from there.
            Vec2 m0 = at.anchor + Vec2 { 24.0 * at.dir, -4 };
            for (int i = 0; i < 2; ++i) {
                // The two blades are half a flight apart. At q = 0.5 a blade is 8 px above its
                // start, and at q = 1 it has dropped 4 px below it.
                double q = posmod(1.3 * t + 0.5 * i, 1);
                int x = trunc_int(m0.x + 6 * q * at.dir + 2 * i);
                int y = trunc_int(m0.y - 10 * std::sin(PI * q) + 4 * q);
                art->pix.rect(x, y, 1, 2, Color::hex("5fae3f"));
                art->pix.px(x + 1, y, Color::hex("8fd65c"));
            }
        }

        // Looking around on a 7-second cycle, and a bleat in a bubble.
        void pause(const kit::EatenDisc::Eater& at, double t)
        {
            // Seconds 2 to 3 look left, 3 to 4 look up, and 4 to 5.6 are the bleat; the rest looks
            // ahead.
            double c = posmod(t, 7);
            bool bleating = c >= 4 && c < 5.6;
            Look look;
            look.eye = c > 2 && c < 3 ? Eye::Left : c >= 3 && c < 4 ? Eye::Up : Eye::Open;
            // A blink overrides the glance but is held back during the bleat.
            if (!bleating && posmod(t, 3.4) < 0.15)
                look.eye = Eye::Blink;
            look.mouth = bleating ? Mouth::Open : Mouth::Closed;
            look.ear_up = posmod(t, 2.3) < 0.2 || (c >= 4 && c < 4.3);
            look.flip = !at.face_right;
            put(look, at.anchor, bleating ? 1 : 0, 17);
            if (bleating)
                bubble(art->pix, at.anchor + Vec2 { at.face_right ? 20.0 : -20.0, -38 }, at.face_right);
        }

        // The sheep hops and lies down, a lamb comes to lie beside it, and night falls.
        void finale(const TimerState& st, SheepLayers& L)
        {
            Pix& pix = art->pix;
            double ft = st.finish_t, t = st.t;
            // Dusk begins at 2.6 seconds, while the lamb is still walking, and is complete at 5.6.
            double night = std::clamp((ft - 2.6) / 3, 0.0, 1.0);
            clouds(pix, t, L.sky, night);

            Look ewe;
            if (ft < 1) {
                ewe.eye = Eye::Happy;
                ewe.mouth = Mouth::Smile;
                ewe.ear_up = ft >= 0.5;
                // Two hops in one second. The lift is back at 0 when ft reaches 1, so the change
                // to the lying pose does not jump.
                put(ewe, { 56, 92 }, 4 * std::abs(std::sin(TAU * ft)), 17);
            } else {
                ewe.pose = Pose::Lie;
                ewe.mouth = Mouth::Smile;
                ewe.eye = ft >= 6 ? Eye::Closed : posmod(t, 3.4) < 0.15 ? Eye::Blink : Eye::Open;
                put(ewe, { 56, 92 }, 0, 18);
            }

            if (ft >= 1.2) {
                // The lamb walks for 2 seconds from beyond the right edge; at ft = 2.2, k is 0.5
                // and its feet are at (127, 98.5). k = 1 switches it to lying at the same spot.
                double k = std::clamp((ft - 1.2) / 2, 0.0, 1.0);
                Vec2 feet = Vec2 { 160, 100 } + k * (Vec2 { 94, 97 } - Vec2 { 160, 100 });
                Look lamb;
                lamb.lamb = true;
                lamb.flip = true; // facing the sheep
                if (k < 1) {
                    lamb.pose = Pose::Walk;
                    lamb.legph = cycle_frame(9 * ft, 2);
                    lamb.ear_up = lamb.legph == 0;
                    put(lamb, feet, 2 * std::abs(std::sin(9 * ft)), 11);
                } else {
                    lamb.pose = Pose::Lie;
                    lamb.mouth = Mouth::Smile;
                    lamb.eye = ft < 5 ? Eye::Happy : Eye::Closed;
                    put(lamb, feet, 0, 11);
                    if (ft < 6) {
                        double q = posmod(0.7 * ft, 1);
                        kit::heart(pix, trunc_int(74 + 6 * q + std::sin(9 * q)), trunc_int(64 - 20 * q));
                    }
                }
            }
            // The fence goes over both figures and before the tint, so it darkens with them.
            pix.blit(L.front, 0, 0);

            // Order matters here: the picture is dimmed and washed with blue first, and stars and
            // fireflies are added afterwards at full brightness. Butterflies stay until dusk
            // begins.
            if (night > 0) {
                pix.img->adjust_bcs(float(1 - 0.28 * night), float(1 + 0.05 * night), float(1 - 0.1 * night));
                L.tint.fill(Color(0.16f, 0.2f, 0.6f, float(0.34 * night)));
                pix.img->blend_rect(L.tint, { 0, 0, S, S }, 0, 0);
                stars(pix, t, night, L.sky);
                fireflies(pix, t, night);
            } else {
                butterflies(pix, t);
            }
            art->info.subtitle = finale_subtitle(ft);

            if (ft >= 6)
                for (int i = 0; i < 2; ++i) {
                    // Two letters half a cycle apart rise from the sleeping pair; each is hidden
                    // for the last 15% of its 2.5-second cycle.
                    double q = posmod(0.4 * t + 0.5 * i, 1);
                    if (q < 0.85)
                        pix.blit(*Sprites::get_img("z"), trunc_int(74 + 8 * q), trunc_int(56 - 18 * q));
                }
        }

        Figure m_figure; // carries the accent of the last build
    };

    // Initialising this constant registers the theme as a side effect. The factory makes a new
    // theme, with its own figure, on each call.
    const bool registered = ThemeRegistry::add("sheep", [] { return std::make_unique<SheepTheme>(); });

}

}
