#include "ui/thumbnails.h"

#include "ui/theme_picker.h"

#include <QImage>

void Thumbnails::show(std::string_view theme, const Image& large, const Image& small)
{
    const QPixmap big = pixmap(large);
    const QPixmap little = pixmap(small);
    for (ThemePicker* picker : _pickers)
        picker->set_thumbnail(theme, big, little);
}

QPixmap Thumbnails::pixmap(const Image& image)
{
    // The conversion to the screen's format copies the pixels out of the image.
    const QImage wrapped(
        image.data().data(), image.width(), image.height(), image.width() * 4, QImage::Format_RGBA8888);
    return QPixmap::fromImage(wrapped.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
