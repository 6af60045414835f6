// The hourglass's glass and the volume of its sand. The upper bulb holds p·V and the lower one
// the rest, so each level follows from inverting a table of areas per whole level: the levels
// move slowly where a bulb is wide and fast near the neck.

#include "art/numeric.h"
#include "themes/sablier/sablier.h"

#include <cmath>

namespace sablier {

namespace {

    constexpr int LAST_ROW = BOT_Y - 1;
    // A full glass stays flat for the first thousandth of the run. The progress is a quotient of
    // seconds, so the margin keeps an exact thousandth, such as 599.4 s of 600 left, flat.
    constexpr double CRATER_BELOW = 0.999 - 1e-9;

    double rows_area(const Widths& nhs, int y0, int y1, auto&& run_of)
    {
        double area = 0;
        for (int y = y0; y <= y1; ++y) {
            const Run r = run_of(y, nhs[y]);
            if (!r.empty())
                area += 2 * (r.b - r.a);
        }
        return area;
    }

}

int _nh(int y)
{
    if (y < TOP_Y + 3 || y >= BOT_Y - 3)
        return 0;
    const double s = std::abs(y + 0.5 - NECK) / double(NECK - TOP_Y);
    const double e = clamp01((s - 0.03) / 0.97);
    const double hw = NECK_HW + (W - NECK_HW) * std::pow(std::sin(0.66 * PI * e), 1.35);
    return std::max(0, int(std::ceil(hw - 0.5)));
}

Widths glass_widths()
{
    Widths nhs {};
    for (int y = 0; y < TimerArt::S; ++y)
        nhs[y] = _nh(y);
    return nhs;
}

int _ncount(double e)
{
    return e <= 0.5 ? 0 : int(std::ceil(e - 0.5));
}

Run _top_run(int y, int nh, double T, double d)
{
    const double h = y + 0.5 - T;
    if (h <= 0)
        return {};
    if (d <= 0 || h >= d)
        return { 0, nh };
    return { std::min(_ncount(DIP_R * std::sqrt(1 - h / d)), nh), nh };
}

Run _bot_run(int y, int nh, double L)
{
    const double q = (L - (y + 0.5)) / MOUND;
    if (q <= 0)
        return { 0, nh };
    if (q >= 1)
        return {};
    return { 0, std::min(_ncount(MOUND_R * std::sqrt(1 - q)), nh) };
}

double _area_top(const Widths& nhs, double T, double d)
{
    return rows_area(nhs, TOP_Y, NECK - 1, [&](int y, int nh) { return _top_run(y, nh, T, d); });
}

double _area_bot(const Widths& nhs, double L)
{
    return rows_area(nhs, NECK, LAST_ROW, [&](int y, int nh) { return _bot_run(y, nh, L); });
}

double _inv(std::span<const float> tab, double start, double target)
{
    for (size_t i = 0; i + 1 < tab.size(); ++i)
        if (tab[i] >= target && target >= tab[i + 1]) {
            const double f = tab[i] == tab[i + 1] ? 0 : (tab[i] - target) / (tab[i] - tab[i + 1]);
            return start + double(i) + f;
        }
    return target > tab[0] ? start : start + double(tab.size() - 1);
}

SandTables sand_tables(const Widths& nhs)
{
    SandTables tabs;
    tabs.V = FILL * _area_top(nhs, 0, 0);
    for (size_t i = 0; i < tabs.tflat.size(); ++i) {
        tabs.tflat[i] = float(_area_top(nhs, tabs.t_start + double(i), 0));
        tabs.tdip[i] = float(_area_top(nhs, tabs.t_start + double(i), DIP));
    }
    for (size_t i = 0; i < tabs.tbot.size(); ++i)
        tabs.tbot[i] = float(_area_bot(nhs, tabs.b_start + double(i)));
    return tabs;
}

Levels levels(const SandTables& tabs, double p)
{
    Levels lv;
    lv.d = p > 0 && p < CRATER_BELOW ? DIP : 0;
    lv.T = p > 0 ? _inv(lv.d > 0 ? std::span<const float>(tabs.tdip) : tabs.tflat, tabs.t_start, p * tabs.V) : NECK + 2;
    lv.L = p < 1 ? _inv(tabs.tbot, tabs.b_start, (1 - p) * tabs.V) : tabs.b_start + double(tabs.tbot.size() - 1);
    return lv;
}

std::vector<kit::RowMark> sand_marks(const SandTables& tabs, double total)
{
    return kit::row_marks(total, kit::MergedMajor::Promotes, [&](double f) -> std::optional<int> {
        const int row = round_int(_inv(tabs.tdip, tabs.t_start, f * tabs.V));
        if (row < TOP_Y + 4 || row > NECK - 4)
            return std::nullopt;
        return row;
    });
}

}
