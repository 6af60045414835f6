#pragma once

#include <array>
#include <string>

// The duration lists of the pickers and the one way a duration is written on a button.
namespace durations {

// The presets of the settings dialog.
inline constexpr std::array<int, 12> PRESETS = { 30, 60, 120, 180, 300, 600, 900, 1200, 1800, 2700, 3600, 5400 };
// The quick durations of the side panel.
inline constexpr std::array<int, 6> QUICK = { 60, 180, 300, 600, 900, 1800 };

// "45 s" below a minute, else the whole minutes: "1 min" for 90 s and 119 s alike.
inline std::string text(int sec)
{
    return sec < 60 ? std::to_string(sec) + " s" : std::to_string(sec / 60) + " min";
}

}
