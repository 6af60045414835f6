#pragma once

#include "art/color.h"
#include "timer/looks.h"

#include <QString>

// The one flat box of every button, chip, panel and banner: a border of `sides` px on the top,
// left and right and of `bottom` px below, 12 px of room left and right, 6 + push above and 6
// below. A resting button stands on a bottom edge of 8; pressed, on 4, its content pushed down.
struct Box {
    Color bg;
    Color border;
    int bottom = 8;
    int push = 0;
    int sides = 4;
    int pad_x = 12;
    int pad_top = 6;
    int pad_bottom = 6;

    // The box as style sheet declarations.
    QString css() const;
};

QString css_color(const Color& c);

// The width of a vertical scroll bar, which takes its own room beside what it scrolls.
inline constexpr int SCROLL_BAR_WIDTH = 12;

// The styling theme of the whole screen in the palette's colours, its text in the font family
// at 28 px; a widget's own sheet sets another size.
QString screen_style_sheet(const PaletteColors& pal, const QString& font_family);
// The play button's boxes in the accent colour a.
QString accent_button_style(const Color& a, const PaletteColors& pal);
// The boxes of the colour button of colour c: the chosen one wears a thick frame, white at night.
QString color_button_style(const Color& c, const PaletteColors& pal, bool night);
// The box of a routine chip (a frame named "chip"): the button box with room 14 px left and right, 2 above, 4 below.
QString chip_style(const Color& bg, const Color& border, int bottom);
