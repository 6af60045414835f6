/*
 * Converts a theme's two images to pixmaps once, then shares that pair with every added picker, in
 * the order they were added.
 */
#include "ui/thumbnails.h"

#include "ui/art_images.h"
#include "ui/theme_picker.h"

#include <QPixmap>

namespace {
QPixmap pixmap(const Image& image)
{
    return QPixmap::fromImage(to_qimage(image));
}
}

void Thumbnails::show(std::string_view theme, const Image& large, const Image& small)
{
    const QPixmap big = pixmap(large);
    const QPixmap little = pixmap(small);
    for (ThemePicker* picker : _pickers)
        picker->set_thumbnail(theme, big, little);
}
