#include "art/timer_art.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
// A part begins this share of a part early, so that rounding in a total that the parts do not
// divide cannot put its start after its moment.
constexpr double PART_SLACK = 1e-6;
}

TimerArt::TimerArt()
    : pix(S, S)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            double dx = x + 0.5 - C, dy = y + 0.5 - C;
            double r = std::sqrt(dx * dx + dy * dy);
            if (r >= 70)
                continue;
            double a = std::atan2(-dx, -dy);
            if (a < 0)
                a += TAU;
            m_disc.index.push_back(y * S + x);
            m_disc.radius.push_back(float(r));
            m_disc.angle.push_back(float(a / TAU));
            m_disc.edge.push_back(float(1.1 / std::max(TAU * r, 1.0)));
            // The scallops of a bitten cut, in fractions of a turn per pixel of bite: the one
            // sine of the compositor, taken once here.
            double rf = m_disc.radius.back();
            m_disc.scallop.push_back(std::abs(std::sin(0.55 * rf)) * m_disc.edge.back() / 1.1);
        }
}

TimerArt::~TimerArt() = default;

void TimerArt::write_layer_key(const TimerState& st, std::string& key)
{
    // Written into a kept buffer: a render allocates nothing once the key has been seen.
    char tail[96];
    auto c = st.accent.to_rgba8();
    std::snprintf(tail, sizeof tail, "|%02x%02x%02x%02x|%s|%.17g|%.17g", c[0], c[1], c[2], c[3],
        st.show_ticks ? "true" : "false", st.scale_sec, st.total);
    key.assign(st.theme);
    key.append(tail);
}

const Image& TimerArt::render(const TimerState& st)
{
    info = RenderInfo {};
    ArtTheme* theme = has_theme(st.theme) ? theme_object(st.theme) : nullptr;
    write_layer_key(st, m_next_key);
    if (m_next_key != m_layer_key) {
        m_layer_key.swap(m_next_key);
        if (theme) {
            theme->art = this;
            m_layers = theme->build(st);
            theme->art = nullptr;
        }
        if (!theme || !m_layers)
            m_layers = std::make_unique<ThemeLayers>();
    }
    if (theme) {
        theme->art = this;
        theme->draw(st, *m_layers);
        theme->art = nullptr;
    } else {
        pix.clear(Color::hex("f6ecd9"));
    }
    if (st.finished && (!theme || theme->entry.confetti)) {
        _sparkles(st.t);
        _confetti(st);
    }
    return *pix.img;
}

double TimerArt::_progress(const TimerState& st)
{
    return clamp01(st.remaining / std::max(st.total, 0.001));
}

double TimerArt::_elapsed(const TimerState& st)
{
    // A run of next to no seconds, such as a 0-s routine step, is as far on as _progress says,
    // at its end: a plain quotient would put it at its start.
    if (st.total < 0.001)
        return 1 - _progress(st);
    return clamp01((st.total - st.remaining) / st.total);
}

double TimerArt::_elapsed_sec(const TimerState& st)
{
    if (st.total < 0.001)
        return std::numeric_limits<double>::infinity();
    return std::clamp(st.total - st.remaining, 0.0, st.total);
}

int TimerArt::_part(const TimerState& st, int n)
{
    return std::clamp(int(std::floor(_elapsed(st) * n + PART_SLACK)), 0, n - 1);
}

double TimerArt::_part_start(const TimerState& st, int n, int j)
{
    return st.total * (1 - (j - PART_SLACK) / n);
}

Vec2 TimerArt::_polar(double frac, double r)
{
    return { C - std::sin(TAU * frac) * r, C - std::cos(TAU * frac) * r };
}

void TimerArt::_set_base(const std::vector<uint8_t>& data)
{
    assert(data.size() == size_t(RAW_SIZE));
    pix.img->set_data(data);
}

void TimerArt::_compose(const std::vector<uint8_t>& full, const std::vector<uint8_t>& base, double frac, double R,
    double bite, double edge_mul, const Color& edge_col, const std::vector<uint8_t>* edge_mask)
{
    assert(full.size() == size_t(RAW_SIZE) && base.size() == size_t(RAW_SIZE));
    assert(!edge_mask || edge_mask->size() == size_t(S * S));
    // Raw pointers in locals: byte stores may alias anything, so reading the tables through
    // their vectors would reload every pointer on every pixel.
    uint8_t* out = pix.img->data().data();
    const uint8_t* src = full.data();
    const int32_t* index = m_disc.index.data();
    const float* radius = m_disc.radius.data();
    const float* angle = m_disc.angle.data();
    const float* edge_width = m_disc.edge.data();
    const double* scallop = m_disc.scallop.data();
    const uint8_t* mask = edge_mask ? edge_mask->data() : nullptr;
    const size_t n = m_disc.index.size();

    std::memcpy(out, base.data(), RAW_SIZE);
    if (frac <= 0)
        return;
    if (frac >= 0.9995) {
        // The whole disc: no cut, so no edge and no bite.
        for (size_t k = 0; k < n; ++k)
            if (radius[k] < R)
                std::memcpy(out + size_t(index[k]) * 4, src + size_t(index[k]) * 4, 4);
        return;
    }
    const auto edge = edge_col.to_rgba8();
    const bool fixed_edge = edge_col.a > 0;
    for (size_t k = 0; k < n; ++k) {
        if (radius[k] >= R)
            continue;
        const double f = angle[k], e = edge_width[k];
        const double lim = bite > 0 ? frac - bite * scallop[k] : frac;
        if (f >= lim)
            continue;
        const size_t i = size_t(index[k]) * 4;
        uint8_t* d = out + i;
        const uint8_t* s = src + i;
        if ((f > lim - e || f < e) && (!mask || mask[index[k]])) {
            if (fixed_edge) {
                d[0] = edge[0], d[1] = edge[1], d[2] = edge[2], d[3] = 255;
            } else {
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<uint8_t>(s[c] * edge_mul);
                d[3] = s[3];
            }
        } else {
            std::memcpy(d, s, 4);
        }
    }
}
