#pragma once

#include "timer/audio_opener.h"
#include "timer/sfx.h"

#include <array>
#include <cstdint>
#include <vector>

// The eight players, in the order the screen adds them.
enum class Player { End, Chime, Tick, Blip, Warn, Half, Calm, Fx };

// Eight players that sound together, one sound at a time each; starting a player again restarts
// its sound. The audio output opens in the background and is checked before each sound: a sound
// due while there is none is skipped, not kept for later. An output lost is tried again once a
// second until it is back, with every sound loaded so far, so that the next sound after it plays;
// where none ever opened, only a sound due tries again. Without an output every call does nothing,
// and the timer simply runs silent.
class AudioPlayers {
public:
    // A sound kept until the players go; 0 stands for no sound.
    using Sound = uint32_t;

    AudioPlayers();
    ~AudioPlayers();
    AudioPlayers(const AudioPlayers&) = delete;
    AudioPlayers& operator=(const AudioPlayers&) = delete;

    Sound load(PcmSound pcm);
    void set_sound(Player player, Sound sound);
    void play(Player player);

    // Whether an output is there to play into now: one opened in the background is taken up, one
    // lost is let go, and without one another is asked for. Never waits.
    bool has_output();

private:
    static constexpr int COUNT = 8;

    void take_up(AudioOutput out);
    void let_go();

    std::vector<PcmSound> m_sounds;
    std::array<Sound, COUNT> m_chosen {};

    AudioOutput m_out;
    bool m_reports_loss = false;
    std::array<uint32_t, COUNT> m_sources {};
    std::vector<uint32_t> m_buffers; // one for each sound, while there is an output

    AudioOpener m_opener;
};
