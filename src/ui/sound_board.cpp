/*
 * Loads the fixed sounds at construction, one to a player, and plays any sound by name. A name is
 * sought among the fixed ones first, then among the effects already loaded, and only then made.
 */
#include "ui/sound_board.h"

#include <utility>

namespace {

struct FixedSound {
    std::string_view name;
    Player player;
    PcmSound (*make)();
};

// In the order the screen makes them at start-up.
constexpr FixedSound FIXED[] = {
    { "lullaby", Player::Calm, Sfx::lullaby },
    { "warn", Player::Warn, Sfx::warn },
    { "half", Player::Half, Sfx::half },
    { "fanfare", Player::End, Sfx::fanfare },
    { "chime", Player::Chime, Sfx::chime },
    { "tick", Player::Tick, Sfx::tick },
    { "blip", Player::Blip, Sfx::blip },
};

} // namespace

SoundBoard::SoundBoard()
{
    for (const FixedSound& s : FIXED)
        m_players.set_sound(s.player, m_players.load(s.make()));
}

void SoundBoard::play(std::string_view name)
{
    for (const FixedSound& s : FIXED) {
        if (s.name == name) {
            m_players.play(s.player);
            return;
        }
    }
    auto it = m_fx.find(name);
    if (it == m_fx.end()) {
        // An unknown name plays nothing and leaves no entry in the map.
        auto pcm = Sfx::by_name(name);
        if (!pcm)
            return;
        it = m_fx.emplace(std::string(name), m_players.load(*pcm)).first;
    }
    // The effects share one player, so it is given its sound before each play.
    m_players.set_sound(Player::Fx, it->second);
    m_players.play(Player::Fx);
}
