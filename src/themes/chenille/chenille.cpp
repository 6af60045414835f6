// The caterpillar and its leaf: a leaf hanging from a twig is eaten as a wedge that follows
// the time left, by a caterpillar that grows as it eats and ends as a butterfly.

#include "themes/chenille/chenille.h"

#include "art/sprites.h"
#include "art/timer_art.h"

namespace chenille {

namespace {

    const char* subtitle_for(double eaten)
    {
        if (eaten < 0.34)
            return "La petite chenille a faim…";
        if (eaten < 0.67)
            return "Miam ! La chenille grandit…";
        return "Encore quelques bouchées…";
    }

}

ChenilleTheme::ChenilleTheme()

    : ArtTheme(
        { .id = "chenille", .label = "Chenille & feuille", .order = 130, .thumb_progress = 0.55, .confetti = false })

{
}

std::unique_ptr<ThemeLayers> ChenilleTheme::build(const TimerState& st)
{
    auto L = std::make_unique<ChenilleLayers>();
    L->base = meadow();
    L->full = whole_leaf(L->base);
    L->mask = leaf_mask();

    const Color body = body_col(st.accent);
    const Color yellower = body.lerp(Color::hex("ffd84a"), 0.2f);
    L->seg = { seg_img(body, 6.5), seg_img(yellower, 6.5), seg_img(body, 5.5), seg_img(yellower, 4.5) };
    L->seg_r = { 6.5, 6.5, 5.5, 4.5 };
    L->leg = body.darkened(0.45f);
    const Color head = body.lerp(Color::hex("ffd84a"), 0.12f);
    for (Head v : { Head::Idle, Head::Chew, Head::Blink }) {
        auto& pair = L->head[int(v)];
        pair[int(Facing::Right)] = head_img(head, v);
        pair[int(Facing::Left)] = pair[int(Facing::Right)];
        pair[int(Facing::Left)].flip_x();
    }

    const double opens[] = { 0, 0.35, 0.7, 1.0 };
    for (int i = 0; i < 4; ++i)
        L->chrys[i] = chrysalis(opens[i]);
    for (int k = -3; k <= 3; ++k)
        L->wig[k + 3] = skew(L->chrys[0], k);
    for (int k = -2; k <= 2; ++k)
        L->wig1[k + 2] = skew(L->chrys[1], k);
    // The butterfly keeps the accent itself, even a green one.
    const double widths[] = { 1.0, 0.78, 0.5, 0.22 };
    for (int i = 0; i < 4; ++i)
        L->fly[i] = butterfly(widths[i], st.accent);
    L->heart = Sprites::get_img("heart");
    L->star = Sprites::get_img("star");
    return L;
}

void ChenilleTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<ChenilleLayers>(layers);
    const double frac = TimerArt::_progress(st);
    // The wedge rule with a bite, the bitten edge kept off the sky and the leaf's outline.
    art->_compose(L.full, L.base, frac, R, 3.0, 0.0, EDGE, &L.mask);
    art->_ring_ticks(st, 58.5, Color::hex("2f6b3a"));
    if (st.finished) {
        draw_end(L, st.finish_t, st.t);
        return;
    }
    draw_caterpillar(L, st, frac);
    art->info.subtitle = subtitle_for(TimerArt::_elapsed(st));
}

namespace {
    const bool registered = ThemeRegistry::add("chenille", [] { return std::make_unique<ChenilleTheme>(); });
}

}
