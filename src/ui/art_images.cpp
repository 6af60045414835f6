/*
 * Carries the engine's pictures and colours over to Qt, and draws two small pictures pixel by
 * pixel. Both are drawn tiny and then enlarged by a whole factor without smoothing, 16 x 16 by
 * four and 16 x 9 by three, so each drawn pixel becomes a clean square block.
 */
#include "ui/art_images.h"

#include "art/pix.h"
#include "art/sprites.h"

#include <QAbstractButton>
#include <QPixmap>
#include <memory>

QImage to_qimage(const Image& im)
{
    // This QImage constructor only borrows the engine's buffer; copy() gives the result its own
    // pixels, so it may outlive im.
    return QImage(im.data().data(), im.width(), im.height(), im.width() * 4, QImage::Format_RGBA8888).copy();
}

QColor to_qcolor(const Color& c)
{
    auto b = c.to_rgba8();
    return { b[0], b[1], b[2], b[3] };
}

QImage pattern_tile(bool night, const Color& base)
{
    Pix pix(16, 16);
    pix.clear(base);
    if (night) {
        Color s1 = base.lightened(0.25f);
        Color s2 = base.lightened(0.12f);
        pix.px(3, 4, s1);
        for (auto [x, y] : { std::pair { 2, 4 }, { 4, 4 }, { 3, 3 }, { 3, 5 }, { 12, 11 }, { 9, 1 } })
            pix.px(x, y, s2);
        pix.px(14, 6, s1);
    } else {
        Color d = base.darkened(0.045f);
        for (auto [cx, cy] : { std::pair { 3, 3 }, { 11, 11 } }) {
            pix.px(cx, cy - 1, d);
            pix.px(cx - 1, cy, d);
            pix.px(cx + 1, cy, d);
            pix.px(cx, cy + 1, d);
            pix.px(cx, cy, base.darkened(0.07f));
        }
    }
    return to_qimage(pix.img->resized(64, 64, Interpolation::Nearest));
}

QImage toggle_icon(bool on, const Color& ink)
{
    Pix pix(16, 9);
    pix.clear(Color::transparent());
    pix.rect(1, 0, 14, 9, ink);
    // Overlapping the full-height and the full-width rectangle leaves only the four corner pixels
    // transparent, which rounds the outline.
    pix.rect(0, 1, 16, 7, ink);
    pix.rect(1, 1, 14, 7, Color::hex(on ? "5cc06a" : "b9b3c4"));
    // The knob covers columns 9 to 13 when on and 2 to 6 when off, one pixel inside the track's 1
    // to 14.
    pix.rect(on ? 9 : 2, 2, 5, 5, Color::white());
    return to_qimage(pix.img->resized(48, 27, Interpolation::Nearest));
}

QIcon glyph(std::string_view id, const Color& col, int scale)
{
    return QIcon(QPixmap::fromImage(to_qimage(Sprites::icon(id, col, scale))));
}

void set_icon(QAbstractButton* button, const QIcon& icon)
{
    button->setIcon(icon);
    if (!icon.availableSizes().isEmpty())
        button->setIconSize(icon.availableSizes().front());
}
