#include "qt_app.h"
#include "ui/screen_widgets.h"

#include <QPainter>
#include <gtest/gtest.h>

// The time, the title and the subtitle lay their glyphs onto the window from images kept between
// repaints; the window must show exactly what drawing the text there, as a label once did, shows.
namespace {

// A busy opaque background, so that every blended pixel of the text tells.
QImage background(QSize size)
{
    QImage bg(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            bg.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (255 - x * 5 + y) % 256));
    return bg;
}

struct Look {
    int pixel_size;
    double opacity;
    double scale;
    QColor shadow;
};

// The text drawn straight onto the window's pixels.
QImage drawn_directly(const ShadowText& label, const Look& look, const QColor& color)
{
    QImage out = background(label.size());
    QPainter p(&out);
    p.setFont(pixel_font(look.pixel_size));
    p.setOpacity(look.opacity);
    QPointF c = QRectF(label.rect()).center();
    p.translate(c);
    p.scale(look.scale, look.scale);
    p.translate(-c);
    QRect box = label.rect().adjusted(0, 0, -4, -4);
    if (look.shadow.alpha() > 0) {
        p.setPen(look.shadow);
        p.drawText(box.translated(4, 4), int(Qt::AlignHCenter | Qt::AlignVCenter), label.text());
    }
    p.setPen(color);
    p.drawText(box, int(Qt::AlignHCenter | Qt::AlignVCenter), label.text());
    return out;
}

} // namespace

TEST(ShadowText, LaysItsGlyphsExactlyAsDrawingThemOnTheWindowWould)
{
    qt_app();
    const QColor ink(0x3a, 0x32, 0x42);
    const Look looks[] = {
        { 92, 1.0, 1.0, QColor(0x3a, 0x32, 0x42, 46) }, // the time, glyphs filled as outlines
        { 150, 0.55, 1.0, QColor(0, 0, 0, 115) }, // fading at the end, at night
        { 92, 1.0, 1.137, QColor(0x3a, 0x32, 0x42, 46) }, // swelling after a press
        { 44, 1.0, 1.0, QColor(0x3a, 0x32, 0x42, 46) }, // the title, glyphs from the cache
        { 44, 0.3, 0.9, QColor(0, 0, 0, 0) }, // no shadow
    };
    for (const Look& look : looks) {
        ShadowText label(Qt::AlignHCenter);
        label.set_pixel_size(look.pixel_size);
        label.set_text(QStringLiteral("12:34"));
        label.set_color(ink);
        label.set_shadow(look.shadow);
        label.set_opacity(look.opacity);
        label.set_scale(look.scale);
        label.resize(label.sizeHint() + QSize(40, 30));
        // Twice, the second time from the kept layers.
        for (int repaint = 0; repaint < 2; ++repaint) {
            QImage shown = background(label.size());
            label.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
            EXPECT_EQ(shown, drawn_directly(label, look, ink)) << look.pixel_size << " px, opacity " << look.opacity
                                                               << ", scale " << look.scale << ", repaint " << repaint;
        }
    }
}

// The subtitle keeps its painting too, and must follow its text, its look and its size.
TEST(KeptLabel, ShowsWhatAPlainLabelShowsThroughChangesOfTextLookAndSize)
{
    qt_app();
    QWidget window;
    window.resize(900, 300);
    QLabel plain(&window);
    KeptLabel kept(&window);
    for (QLabel* label : { static_cast<QLabel*>(&plain), static_cast<QLabel*>(&kept) }) {
        label->setFont(pixel_font(30));
        label->setStyleSheet(QStringLiteral("color: #6d6478;"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->resize(420, 140);
    }
    kept.move(450, 0);
    window.show();
    auto expect_alike = [&](const char* after) { EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << after; };
    const QString ready = QString::fromUtf8("Touche l'image pour démarrer · tourne autour pour régler");
    plain.setText(ready);
    kept.set_text(ready);
    expect_alike("the first text");
    plain.setText(QStringLiteral("En pause"));
    kept.set_text(QStringLiteral("En pause"));
    expect_alike("a new text");
    for (QLabel* label : { static_cast<QLabel*>(&plain), static_cast<QLabel*>(&kept) })
        label->setStyleSheet(QStringLiteral("color: #f3ecff;"));
    expect_alike("a new colour");
    plain.resize(300, 100);
    kept.resize(300, 100);
    expect_alike("a new size");
}
