#pragma once

#include "art/color.h"
#include "art/image.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <string_view>

class QAbstractButton;

// Pictures of the engine as Qt images, and the small generated images of the screen.
QImage to_qimage(const Image& im);
QColor to_qcolor(const Color& c);

// The background tile: small crosses by day, small stars at night, on base; 64 x 64.
QImage pattern_tile(bool night, const Color& base);
// The switch of a check button, on or off, outlined in ink; 48 x 27.
QImage toggle_icon(bool on, const Color& ink);
// A button glyph of the sprite kit in that colour and scale.
QIcon glyph(std::string_view id, const Color& col, int scale);
// Puts icon on the button at the size it was drawn, so that its pixels stay whole.
void set_icon(QAbstractButton* button, const QIcon& icon);
