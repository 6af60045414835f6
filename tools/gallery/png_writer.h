#pragma once

#include "art/image.h"

#include <string>

// Writes an RGBA image as a PNG file; false when the file cannot be written.
bool write_png(const Image& image, const std::string& path);
