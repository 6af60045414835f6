// The melting ice cream: a three-scoop cone stuck point down in the sand of a sunny beach. The
// scoops melt from the top as the time runs out, the melted ice cream running down the cone
// into a puddle, and at the end the cat that slept beside it comes to lick the puddle.

#include "themes/glace/glace.h"

#include <cmath>
#include <string>

namespace glace {

namespace {

    // Runs the theme: build() prepares the images that stay the same for a run, and draw()
    // composes each frame from them, back to front. The progress p and its complement m drive
    // nearly everything, the scoop heights, puddle, drips and pointer, while the clock t moves the
    // sea, gull, pennant and drops. Scoop and puddle images are made on first use and kept in two
    // maps, which build() empties because their keys do not hold the accent colour. Once the timer
    // has finished, the seconds since then drive the cat and the shrinking puddle instead.
    const char* running_subtitle(const std::array<int, 3>& h)
    {
        // The scoops go from the top, so the first one still standing, tried from mint down, is
        // the one that is melting.
        if (h[MINT_SCOOP] > 0)
            return "La boule à la menthe fond au soleil…";
        if (h[VANILLA_SCOOP] > 0)
            return "La boule à la vanille fond…";
        return "La dernière boule fond… ça coule !";
    }

    const char* finished_subtitle(double ft)
    {
        // The limits 0.8 and 2.2 are those of the scenes in _cat_finish(), so the words change
        // together with the picture. Change them in both places.
        if (ft < 0.8)
            return "Oh ! Le chat se réveille…";
        if (ft < 2.2)
            return "Le chat arrive à petits pas…";
        return "Miam ! Le chat lèche la glace fondue.";
    }

}

GlaceTheme::GlaceTheme()
    : ArtTheme({ .id = "glace", .label = "La glace qui fond", .order = 160, .thumb_progress = 0.6, .confetti = false })
{
}

std::unique_ptr<ThemeLayers> GlaceTheme::build(const TimerState& st)
{
    m_scoops.clear();
    m_puddles.clear();
    m_accent = st.accent;
    auto L = std::make_unique<GlaceLayers>();
    L->base = beach(far_col(st.accent), st.show_ticks ? std::optional(st.total) : std::nullopt);
    L->cone = cone_img();
    L->inside = cone_inside(Mouth::Empty, st.accent);
    L->inside_melt = cone_inside(Mouth::Melted, st.accent);
    L->gull_up = gull(*this, Wings::Up);
    L->gull_down = gull(*this, Wings::Down);
    L->cat = cat_images(*this);
    return L;
}

const Image& GlaceTheme::_scoop_img(int scoop, int h)
{
    // The key joins scoop and height, as in "1|30". The returned reference stays good while other
    // images are added, since a std::map does not move its entries, but not past the clear() in
    // build().
    const std::string key = std::to_string(scoop) + "|" + std::to_string(h);
    auto found = m_scoops.find(key);
    if (found == m_scoops.end())
        found = m_scoops.emplace(key, scoop_img(scoop, h, m_accent)).first;
    return found->second;
}

const Image& GlaceTheme::_puddle_img(int q)
{
    auto found = m_puddles.find(q);
    if (found == m_puddles.end())
        found = m_puddles.emplace(q, puddle_img(q, m_accent)).first;
    return found->second;
}

void GlaceTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<GlaceLayers>(layers);
    // A finished timer counts as fully melted whatever its progress says, so all heights are 0 and
    // the cherry lies on the sand.
    const double p = st.finished ? 0 : TimerArt::_progress(st);
    const double m = 1 - p;
    const auto h = heights(p);
    art->_set_base(L.base);
    // The pennant, scoops, drips and pointer read the accent from this member, so it must be set
    // before they are drawn.
    m_accent = st.accent;
    draw_sea(L, st.t);
    draw_pennant(st.t);
    draw_puddle(st, m);
    const bool running = st.running && !st.finished;
    if (running && m > 0.04)
        draw_tip_drop(m, st.t);
    // The cone's axis is column 23 of its image, and 37 + 23 puts it on CX.
    art->pix.blit(L.cone, 37, RIM);
    // The mouth shows only when the accent scoop is low. It goes over the cone but under the
    // scoop, which then seems to sit inside it.
    if (h[ACCENT_SCOOP] < 13)
        art->pix.blit(h[ACCENT_SCOOP] < 4 ? L.inside_melt : L.inside, 40, RIM - 1);
    draw_cherry(draw_scoops(h, m, st.t, running ? Drops::Pulsing : Drops::Still));
    if (st.show_ticks)
        draw_pointer(p);
    if (st.finished) {
        _cat_finish(L, st.finish_t, st.t);
        art->info.subtitle = finished_subtitle(st.finish_t);
    } else {
        art->_sleeper("cat", { 114, 121 }, Facing::Left, st.t, TimerArt::Snore::Zzz, "zk", 2);
        art->info.subtitle = running_subtitle(h);
    }
}

void GlaceTheme::draw_sea(const GlaceLayers& L, double t)
{
    Pix& p = art->pix;
    for (int i = 0; i < 9; ++i) {
        const int dir = i % 2 == 0 ? 1 : -1;
        // The ripples wrap over 160 columns, from -8 to 151, so each leaves the 144-wide canvas
        // fully before it comes back on the other side.
        const int x = trunc_int(std::floor(posmod(41 * i + 3 * t * dir, 160))) - 8, y = 65 + 4 * (i % 3);
        p.rect(x, y, 5, 1, Color::white());
        p.rect(x + 1, y - 1, 3, 1, Color::hex("bdeafb"));
    }
    for (int x = 0; x < 144; x += 2)
        p.rect(x, 77 + round_int(1.2 * std::sin(0.18 * x + 1.6 * t)), 2, 2, Color::white());
    const int gx = trunc_int(posmod(9 * t + 70, 230) - 40), gy = trunc_int(24 + 3 * std::sin(1.3 * t));
    p.blit(cycle_frame(4 * t, 2) == 0 ? *L.gull_up : *L.gull_down, gx, gy);
}

void GlaceTheme::draw_pennant(double t)
{
    Pix& p = art->pix;
    p.rect(135, 19, 1, 9, INK);
    for (int j = 0; j <= 6; ++j) {
        // The sway grows with j, so the cloth is still at the pole and swings most at its tip. The
        // integer division j / 3 tapers it from 4 rows to 2.
        const int wv = round_int(1.5 * (j / 6.0) * std::sin(6 * t - 0.8 * j));
        const int rows = 4 - j / 3, top = 22 + wv;
        p.px(136 + j, top - 1, INK);
        p.rect(136 + j, top, 1, rows, m_accent);
        p.px(136 + j, top + rows, INK);
    }
}

void GlaceTheme::draw_puddle(const TimerState& st, double m)
{
    // While running the puddle grows with m up to 40. After the finish it starts from the same 40,
    // so there is no jump, and shrinks to 24 from 2.2 s on, when the cat begins to lick. Rounding
    // to whole steps keeps the cache to 40 images at most.
    const int q = st.finished ? round_int(40 * (1 - 0.4 * smoothstep(2.2, 10, st.finish_t))) : round_int(40 * m);
    if (q > 0)
        art->pix.blit(_puddle_img(q), 20, 120);
}

void GlaceTheme::draw_tip_drop(double m, double t)
{
    Pix& p = art->pix;
    // One cycle lasts about 1.1 s: the drop shows for the first 45 percent, then a flattened ring
    // spreads from it and loses every other point after 80 percent.
    const double ph = posmod(0.9 * t, 1);
    if (ph < 0.45) {
        p.rect(CX - 1, PUDDLE_Y - 1, 3, 3, INK);
        p.px(CX, PUDDLE_Y, m <= 0.5 ? VANILLA : m_accent);
        return;
    }
    const double rr = 1.5 + 14 * (ph - 0.45);
    for (int k = 0; k < 16; ++k) {
        if (ph > 0.8 && k % 2 == 1)
            continue;
        const double a = k * 22.5 * PI / 180;
        p.px(int(std::floor(CX + rr * std::cos(a))), int(std::floor(PUDDLE_Y + 0.3 * rr * std::sin(a))),
            Color(1, 1, 1, 0.8f));
    }
}

std::optional<int> GlaceTheme::draw_scoops(const std::array<int, 3>& h, double m, double t, Drops drops)
{
    Pix& p = art->pix;
    std::optional<int> top;
    int y = BASE0;
    for (int i = 0; i < 3; ++i) {
        // heights() fills from the bottom, so nothing stands above an empty scoop. The cone's
        // drips are still painted when the accent scoop itself is gone.
        if (h[i] == 0) {
            if (i == ACCENT_SCOOP)
                cone_drips(p, m, m_accent, t, drops);
            break;
        }
        const Scoop& s = SCOOPS[i];
        // Each scoop sinks into the one below by its overlap. With whole scoops the tops come to
        // rows 56, 35 and 17, the last being BASE0 - COLUMN.
        const int bottom = y + s.overlap;
        const int hh = i == ACCENT_SCOOP && h[ACCENT_SCOOP] < 13 ? h[i] + 2 : h[i];
        if (i != ACCENT_SCOOP) {
            const double mi = clamp01(1 - double(h[i]) / s.full);
            // The drip is painted before its own scoop, which hides its root, and after the scoop
            // below, which it runs over.
            drip(p, i == VANILLA_SCOOP ? 54 : 65, bottom - 3, int(std::floor(3 + 7 * smoothstep(0.05, 0.6, mi))),
                flavour(i, m_accent), drop_swell(drops, t, i));
        }
        const Image& im = _scoop_img(i, hh);
        // Row 0 of a scoop image is left for the outline above the dome, hence the extra -1.
        p.blit(im, CX - im.width() / 2, bottom - hh - 1);
        if (i == ACCENT_SCOOP)
            cone_drips(p, m, m_accent, t, drops);
        y = bottom - hh;
        top = y;
    }
    return top;
}

void GlaceTheme::draw_cherry(std::optional<int> top)
{
    Pix& p = art->pix;
    const int cx = top ? 62 : 74, cy = top ? *top - 3 : 130;
    p.line(cx, cy - 3, cx + 3, cy - 8, INK, 2);
    p.line(cx + 1, cy - 3, cx + 3, cy - 7, Color::hex("4f9e3a"));
    p.disc(cx + 0.5, cy + 0.5, 4.2, INK);
    p.disc(cx + 0.5, cy + 0.5, 3.3, Color::hex("e0283c"));
    p.rect(cx - 2, cy - 2, 2, 2, Color::hex("ffb3bd"));
    p.px(cx + 2, cy + 2, Color::hex("a8142a"));
}

void GlaceTheme::draw_pointer(double p)
{
    Pix& pix = art->pix;
    // This is the scale of ruler_marks(), so the pointer meets the marks: p = 0.2 gives row 75, as
    // does a mark at a fifth of the total.
    const int ly = BASE0 - round_int(COLUMN * p);
    for (int k = 0; k < 3; ++k)
        pix.rect(27 + 2 * k, ly - 3 + k, 2, 7 - 2 * k, INK);
    pix.rect(27, ly - 2, 2, 5, m_accent);
    pix.rect(29, ly - 1, 2, 3, m_accent);
    pix.px(31, ly, m_accent);
}

namespace {
    // Setting this constant is what adds the theme to the registry, as a side effect of static
    // initialisation.
    const bool registered = ThemeRegistry::add("glace", [] { return std::make_unique<GlaceTheme>(); });
}

}
