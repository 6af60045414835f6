#pragma once

#include "timer/sfx.h"

#include <AL/alc.h>
#include <array>
#include <cstdint>
#include <vector>

// The eight players, in the order the screen adds them.
enum class Player { End, Chime, Tick, Blip, Warn, Half, Calm, Fx };

// Eight players that sound together, one sound at a time each; starting a player again restarts
// its sound. Without an audio device every call does nothing, so the timer simply runs silent.
class AudioPlayers {
public:
    // A sound uploaded once and kept until the players go; 0 stands for no sound.
    using Sound = uint32_t;

    AudioPlayers();
    ~AudioPlayers();
    AudioPlayers(const AudioPlayers&) = delete;
    AudioPlayers& operator=(const AudioPlayers&) = delete;

    Sound load(const PcmSound& pcm);
    void set_sound(Player player, Sound sound);
    void play(Player player);

private:
    static constexpr int COUNT = 8;

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::array<uint32_t, COUNT> m_sources {};
    std::vector<uint32_t> m_buffers;
};
