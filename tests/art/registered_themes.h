#pragma once

#include "art/timer_art.h"

#include <string>
#include <vector>

// The ids of the catalogue, in its order: the rows of the tests that run on every theme.
inline std::vector<std::string> registered_ids()
{
    std::vector<std::string> ids;
    for (const ThemeEntry& e : TimerArt::theme_list())
        ids.push_back(e.id);
    return ids;
}
