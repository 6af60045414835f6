#pragma once

#include "timer/audio_players.h"

#include <map>
#include <string>
#include <string_view>

// The screen's sounds by name: the seven fixed ones, made at start-up, each on its own player;
// the theme sounds, made the first time they play and kept, sharing the effects player.
class SoundBoard {
public:
    SoundBoard();

    void play(std::string_view name);

private:
    AudioPlayers m_players;
    std::map<std::string, AudioPlayers::Sound, std::less<>> m_fx;
};
