/*
 * Computes each sound from nothing as a run of doubles, nominally from -1 to 1, which _wav turns
 * into 16-bit samples as the last step. Tunes are tables of notes that _seq renders, and duo adds
 * two such voices together. Effects are formulas of time that _gen samples. Some formulas carry a
 * Phase or a LowPass from one sample to the next, so they count on _gen calling them once a
 * sample, in order of time. by_name leads from a sound's name to the method that makes it.
 */
#include "timer/sfx.h"

#include "art/numeric.h"
#include "art/rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

double fract(double x)
{
    return x - std::floor(x);
}

double lerp(double a, double b, double w)
{
    return a + (b - a) * w;
}

// The fraction is dropped: 0.05 s is 1102.5 samples and gives 1102. _seq rounds note by note, so
// two voices of equal length but different note counts may end a few samples apart.
int sample_count(double dur)
{
    return static_cast<int>(dur * Sfx::RATE);
}

// The phase of a voice whose frequency changes from sample to sample: it steps before each
// sample is computed, so the first sample already has one step.
class Phase {
public:
    // Adds up cycles, not radians, and never wraps: callers multiply by TAU or take fract.
    // Computing freq * t instead would make the phase jump whenever the frequency changes.
    double step(double freq)
    {
        m_ph += freq / Sfx::RATE;
        return m_ph;
    }

private:
    double m_ph = 0;
};

// A one-pole low-pass over the noise.
class LowPass {
public:
    // w is the share of the way moved towards the input, from 0 to 1: at 0.08 the output covers 8%
    // of the gap each sample, and a smaller w muffles more.
    double step(double input, double w)
    {
        m_lp = lerp(m_lp, input, w);
        return m_lp;
    }

private:
    double m_lp = 0;
};

constexpr Note rest(double dur)
{
    return { 0.0, dur };
}

} // namespace

PcmSound Sfx::_wav(const std::vector<double>& reals)
{
    PcmSound out;
    out.samples.reserve(reals.size());
    for (double x : reals)
        out.samples.push_back(static_cast<int16_t>(std::clamp(x, -1.0, 1.0) * 32000.0));
    return out;
}

// Time starts at 0 again for each note, so every note has its own attack and decay. A rest adds
// real zero samples, which keep the later notes in place.
std::vector<double> Sfx::_seq(std::span<const Note> seq, Wave wave, double vol)
{
    std::vector<double> out;
    for (const Note& note : seq) {
        int n = sample_count(note.dur);
        for (int i = 0; i < n; ++i) {
            if (note.freq == 0) {
                out.push_back(0.0);
                continue;
            }
            double t = double(i) / RATE;
            // Rises to full in 1/300 s, about 73 samples, against a click. The decay is scaled by
            // the note's length, so any note ends near 2% of its level (e^-4). A note of length 0
            // has no samples, so the division never meets 0.
            double env = std::min(1.0, 300.0 * t) * std::exp(-4.0 * t / note.dur);
            double ph = fract(t * note.freq);
            // The square is high for a quarter of the cycle only. The triangle runs from 1 at
            // phase 0 through 0 at 0.25 to -1 at 0.5, and back.
            double voice = wave == Wave::Square ? (ph < 0.25 ? 1.0 : -1.0) : 4.0 * std::abs(ph - 0.5) - 1.0;
            out.push_back(voice * env * vol);
        }
    }
    return out;
}

template <class Formula> PcmSound Sfx::_gen(double dur, Formula f)
{
    int n = sample_count(dur);
    std::vector<double> reals;
    reals.reserve(n);
    for (int i = 0; i < n; ++i)
        reals.push_back(f(double(i) / RATE));
    return _wav(reals);
}

// A pure function of t that looks random, so a sound built on it is the same at each call.
double Sfx::_noise(double t)
{
    return 2.0 * fract(std::sin(91234.567 * t) * 43758.5453) - 1.0;
}

PcmSound Sfx::notes(std::span<const Note> seq, Wave wave, double vol)
{
    return _wav(_seq(seq, wave, vol));
}

PcmSound Sfx::duo(std::span<const Note> a, Wave wa, double va, std::span<const Note> b, Wave wb, double vb)
{
    std::vector<double> sa = _seq(a, wa, va);
    std::vector<double> sb = _seq(b, wb, vb);
    // The longer voice must be the one added to, or sa[i] would run past its end; its tail then
    // plays alone.
    if (sa.size() < sb.size())
        std::swap(sa, sb);
    for (size_t i = 0; i < sb.size(); ++i)
        sa[i] += sb[i];
    return _wav(sa);
}

PcmSound Sfx::fanfare()
{
    static constexpr Note melody[] = { { 523.25, 0.12 }, { 659.25, 0.12 }, { 783.99, 0.12 }, { 1046.5, 0.32 },
        rest(0.06), { 783.99, 0.12 }, { 1046.5, 0.6 }, rest(0.4), { 587.33, 0.12 }, { 698.46, 0.12 }, { 880.0, 0.12 },
        { 1174.66, 0.32 }, rest(0.06), { 987.77, 0.12 }, { 1046.5, 0.8 } };
    static constexpr Note bass[] = { { 130.81, 0.36 }, { 196.0, 0.32 }, { 130.81, 0.34 }, { 196.0, 0.32 }, rest(0.4),
        { 146.83, 0.36 }, { 220.0, 0.32 }, { 196.0, 0.3 }, { 130.81, 0.9 } };
    return duo(melody, Wave::Square, 0.18, bass, Wave::Triangle, 0.3);
}

PcmSound Sfx::lullaby()
{
    static constexpr Note melody[] = { { 659.25, 0.4 }, { 783.99, 0.4 }, { 659.25, 0.4 }, { 523.25, 0.6 }, rest(0.1),
        { 587.33, 0.4 }, { 659.25, 0.4 }, { 587.33, 0.4 }, { 392.0, 0.8 }, rest(0.1), { 523.25, 0.4 }, { 659.25, 0.4 },
        { 587.33, 0.4 }, { 523.25, 1.1 } };
    static constexpr Note bass[]
        = { { 130.81, 1.2 }, { 174.61, 1.0 }, { 196.0, 1.3 }, { 130.81, 1.0 }, { 196.0, 0.9 }, { 130.81, 1.4 } };
    return duo(melody, Wave::Triangle, 0.3, bass, Wave::Triangle, 0.22);
}

PcmSound Sfx::chime()
{
    static constexpr Note seq[] = { { 880.0, 0.09 }, { 1318.5, 0.22 } };
    return notes(seq, Wave::Triangle, 0.4);
}

PcmSound Sfx::warn()
{
    static constexpr Note seq[] = { { 987.77, 0.18 }, rest(0.04), { 783.99, 0.4 } };
    return notes(seq, Wave::Triangle, 0.42);
}

PcmSound Sfx::half()
{
    static constexpr Note seq[] = { { 1174.66, 0.35 } };
    return notes(seq, Wave::Triangle, 0.35);
}

PcmSound Sfx::blip()
{
    static constexpr Note seq[] = { { 740.0, 0.05 } };
    return notes(seq, Wave::Square, 0.12);
}

PcmSound Sfx::tick()
{
    Rng rng(1);
    return _gen(0.025, [&](double t) { return rng.uniform(-1.0, 1.0) * std::exp(-260.0 * t) * 0.35; });
}

PcmSound Sfx::pop()
{
    return _gen(0.12, [](double t) {
        return 0.4 * _noise(t) * std::exp(-60.0 * t) + 0.3 * std::sin(TAU * 140.0 * t) * std::exp(-30.0 * t);
    });
}

PcmSound Sfx::plop()
{
    Phase phase;
    return _gen(0.16, [&](double t) {
        // Glides from 700 down to 180 Hz in 0.12 s, then holds. Without the min, the glide would
        // go on to about 7 Hz by 0.16 s.
        double ph = phase.step(lerp(700.0, 180.0, std::min(t / 0.12, 1.0)));
        return std::sin(TAU * ph) * std::exp(-18.0 * t) * 0.6;
    });
}

PcmSound Sfx::puff()
{
    LowPass lp;
    return _gen(
        0.35, [&](double t) { return lp.step(_noise(t), 0.08) * std::sin(PI * std::min(t / 0.35, 1.0)) * 1.4; });
}

PcmSound Sfx::whistle()
{
    return _gen(0.62, [](double t) {
        // The silence between the two notes also hides the jump of f at 0.3 s.
        if (t >= 0.26 && t <= 0.33)
            return 0.0;
        double f = t < 0.3 ? 784.0 : 659.0;
        double v = 1.0 + 0.012 * std::sin(TAU * 7.0 * t);
        double tone = 0.5 * std::sin(TAU * f * v * t) + 0.25 * std::sin(TAU * 1.5 * f * v * t);
        double onset = std::min(1.0, 40.0 * posmod(t, 0.3));
        return tone * onset * 0.45;
    });
}

PcmSound Sfx::squeak()
{
    Phase phase;
    return _gen(0.3, [&](double t) {
        // Two chirps of 0.15 s: each sounds for 0.1 s, rising from 1900 to 2300 Hz, then is silent
        // for 0.05 s.
        double k = posmod(t, 0.15);
        double ph = phase.step(1900.0 + 4000.0 * k);
        return k < 0.1 ? std::sin(TAU * ph) * std::sin(PI * std::min(k / 0.1, 1.0)) * 0.3 : 0.0;
    });
}

PcmSound Sfx::bleat()
{
    Phase phase;
    return _gen(0.6, [&](double t) {
        double ph = phase.step(330.0 - 60.0 * t);
        double s = 0.6 * (fract(ph) < 0.3 ? 1.0 : -1.0) + 0.4 * std::sin(TAU * 2.0 * ph);
        double tremolo = 0.6 + 0.4 * std::sin(TAU * 17.0 * t);
        return s * tremolo * std::sin(PI * std::min(t / 0.6, 1.0)) * 0.25;
    });
}

PcmSound Sfx::whoosh()
{
    LowPass lp;
    return _gen(0.8, [&](double t) { return lp.step(_noise(t), 0.05 + 0.25 * t) * std::sin(PI * t / 0.8) * 1.2; });
}

PcmSound Sfx::gurgle()
{
    Phase phase;
    return _gen(0.7, [&](double t) {
        // Bubble j and the time k within it come from one division, so they never disagree at a seam.
        double j = std::floor(t / 0.1);
        double k = t - 0.1 * j;
        // Each bubble has its own base pitch and rises 150 Hz from it: bubble 4 starts at 300 +
        // 188 = 488, bubble 5 at 300 + 35 = 335, as 235 wraps at 200.
        double ph = phase.step(300.0 + posmod(47.0 * j, 200.0) + 1500.0 * k);
        return std::sin(TAU * ph) * std::exp(-30.0 * k) * 0.45;
    });
}

PcmSound Sfx::grunt()
{
    Phase phase;
    return _gen(0.45, [&](double t) {
        double swell = std::sin(PI * t / 0.45);
        double ph = phase.step(110.0 + 40.0 * swell);
        return (2.0 * fract(ph) - 1.0) * swell * (0.7 + 0.3 * _noise(t)) * 0.35;
    });
}

PcmSound Sfx::meow()
{
    Phase phase;
    return _gen(0.5, [&](double t) {
        double swell = std::sin(PI * t / 0.5);
        double ph = phase.step(600.0 + 250.0 * swell);
        double voice = 0.6 * std::sin(TAU * ph) + 0.3 * std::sin(TAU * 2.0 * ph) + 0.1 * std::sin(TAU * 3.0 * ph);
        return voice * swell * 0.35;
    });
}

std::optional<PcmSound> Sfx::by_name(std::string_view name)
{
    // The size must equal the number of rows: a larger one would leave a row with an empty name
    // and a null function, which an empty name would then call.
    static constexpr std::array<std::pair<std::string_view, PcmSound (*)()>, 17> table = { {
        { "fanfare", fanfare },
        { "lullaby", lullaby },
        { "chime", chime },
        { "warn", warn },
        { "half", half },
        { "blip", blip },
        { "tick", tick },
        { "pop", pop },
        { "plop", plop },
        { "puff", puff },
        { "whistle", whistle },
        { "squeak", squeak },
        { "bleat", bleat },
        { "whoosh", whoosh },
        { "gurgle", gurgle },
        { "grunt", grunt },
        { "meow", meow },
    } };
    for (const auto& [id, make] : table)
        if (id == name)
            return make();
    return std::nullopt;
}
