#pragma once

// What the gallery is asked to draw, read from its command line. Whatever it cannot draw is
// refused there, with a message and exit status 2.

#include "art/timer_art.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

// The longest run the gallery draws: the longest a routine step of the settings file can hold.
inline constexpr int MAX_TOTAL = INT_MAX;

struct GalleryRequest {
    bool help = false;
    std::vector<std::string> themes; // the contact sheet's rows: every theme, or the one asked for
    std::optional<TimerState> state; // one state instead of a sheet
    std::string out;
};

GalleryRequest read_request(int argc, char** argv);

std::string help_text();
