#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A sound held in memory: 16-bit signed samples, one channel, Sfx::RATE a second, played once.
struct PcmSound {
    std::vector<int16_t> samples;
};

// One note of a tune: frequency 0 is a rest.
struct Note {
    double freq;
    double dur;
};

enum class Wave { Square, Triangle };

// Every sound of the app, computed sample by sample; no state, nothing read from a file.
class Sfx {
public:
    static constexpr int RATE = 22050;

    static PcmSound notes(std::span<const Note> seq, Wave wave, double vol);
    static PcmSound duo(std::span<const Note> a, Wave wa, double va, std::span<const Note> b, Wave wb, double vb);

    static PcmSound fanfare();
    static PcmSound lullaby();
    static PcmSound chime();
    static PcmSound warn();
    static PcmSound half();
    static PcmSound blip();
    static PcmSound tick();
    static PcmSound pop();
    static PcmSound plop();
    static PcmSound puff();
    static PcmSound whistle();
    static PcmSound squeak();
    static PcmSound bleat();
    static PcmSound whoosh();
    static PcmSound gurgle();
    static PcmSound grunt();
    static PcmSound meow();

    // The sound of that name ("squeak", "fanfare", ...), or nothing for an unknown name.
    static std::optional<PcmSound> by_name(std::string_view name);

private:
    static PcmSound _wav(const std::vector<double>& reals);
    static std::vector<double> _seq(std::span<const Note> seq, Wave wave, double vol);
    template <class Formula> static PcmSound _gen(double dur, Formula f);
    static double _noise(double t);
};
