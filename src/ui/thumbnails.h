#pragma once

#include "art/image.h"

#include <string_view>
#include <vector>

class ThemePicker;

// Hands each thumbnail of the second renderer to every theme picker, which puts the size of its
// buttons on that theme's button.
class Thumbnails {
public:
    void add(ThemePicker* picker) { _pickers.push_back(picker); }
    void show(std::string_view theme, const Image& large, const Image& small);

private:
    std::vector<ThemePicker*> _pickers;
};
