#pragma once

#include "art/image.h"

#include <string>
#include <vector>

// One row a theme and accent, one column a state of a 600-s run, 3x enlarged.
Image contact_sheet(const std::vector<std::string>& themes);
