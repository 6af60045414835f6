#pragma once

#include "art/image.h"

#include <optional>
#include <string>

// Writes an RGBA image as a PNG file, whole or not at all: a file is written beside under a name
// of its own and takes its name once complete (through a link, the file it leads to); a device or
// a pipe takes it as it comes. Nothing when written, else why not.
std::optional<std::string> write_png(const Image& image, const std::string& path);
