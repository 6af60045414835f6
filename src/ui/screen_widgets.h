#pragma once

#include "art/image.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QWidget>
#include <algorithm>

// What a widget draws of itself, kept on transparent pixels of its size at its screen's density and
// laid onto the window at each repaint. Holding the colour times the coverage of what was drawn, it
// blends each pixel exactly as drawing it there would. Only the part that holds ink is laid.
class KeptLayer {
public:
    // Transparent pixels over the whole widget, to draw onto; finish() when drawn.
    QImage& start(const QWidget& widget);
    void finish();
    void clear() { m_image = QImage(); }
    bool empty() const { return m_image.isNull(); }

    // Lays the layer over an area of its widget.
    void lay(QPainter& p, const QRegion& area) const;

private:
    QImage m_image;
    QRect m_inked; // in the widget's coordinates
};

// A line of text with a hard drop shadow, drawn at an opacity and a scale about its centre, so
// that it can blink and pulse without moving anything around it.
class ShadowText : public QWidget {
public:
    explicit ShadowText(Qt::Alignment align, QWidget* parent = nullptr);

    void set_text(const QString& text);
    const QString& text() const { return m_text; }
    void set_pixel_size(int px);
    int pixel_size() const { return m_font.pixelSize(); }
    void set_color(const QColor& c);
    QColor color() const { return m_color; }
    void set_shadow(const QColor& c);
    void set_opacity(double opacity);
    double opacity() const { return m_opacity; }
    void set_scale(double scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _changed();
    // The shadow and the text, each drawn once onto transparent pixels of the widget's size and
    // laid onto the window at every repaint: the glyphs are not filled again each time the
    // pattern behind them moves.
    void _draw_layers();

    Qt::Alignment m_align;
    QString m_text;
    QFont m_font;
    QColor m_color;
    QColor m_shadow { 0, 0, 0, 0 };
    double m_opacity = 1.0;
    double m_scale = 1.0;
    KeptLayer m_shadow_layer;
    KeptLayer m_text_layer;
    bool m_layers_drawn = false;
};

// A label whose painting is kept: drawn once onto transparent pixels of its size whenever its
// text, size or look changes, and laid onto the window at every repaint, so that the pattern
// moving behind it does not have its glyphs drawn again.
class KeptLabel : public QLabel {
public:
    using QLabel::QLabel;

    void set_text(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void _keep();

    KeptLayer m_kept;
    QString m_kept_text;
    bool m_keeping = false;
};

// An image enlarged to fit, its proportions kept and its pixels sharp, centred and lifted by a
// number of pixels: the mouse beside the title.
class SpriteLabel : public QWidget {
public:
    explicit SpriteLabel(QSize at_least, QWidget* parent = nullptr);

    void set_image(const Image& im, int lift);
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_image;
    int m_lift = 0;
};

// A push button whose style draws it as a box of opaque colours, all of it, so that the screen
// paints nothing behind it. Qt is not told so: it moves a widget that it knows opaque by copying
// its pixels, and one moved so while the whole window waits for a repaint is then taken as
// overlapped by nothing, so that its next repaint of its own lands over the settings dialog
// stacked above it.
class BoxButton : public QPushButton {
public:
    explicit BoxButton(const QString& text, QWidget* parent = nullptr);

    // Off while something, such as a fading effect, lets what is behind show through.
    void set_opaque(bool opaque) { m_opaque = opaque; }
    bool opaque() const { return m_opaque; }

    // At least this size, and never so narrow that its icon and caption are cut: a layout short
    // of room takes a little of the box's padding, and then room from elsewhere.
    void set_least(QSize least);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_opaque = true;
    QSize m_least;
};

// The end banner: a box in the accent colour with a shadowed white text, grown, turned and moved
// as a whole about its centre; it floats over everything and lets the pointer through.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent = nullptr);

    // How far the banner may reach: across `width` px at most, when grown by `scale` and turned
    // by `rotation` radians, its fullest.
    struct Reach {
        double width;
        double scale;
        double rotation;
        bool operator==(const Reach&) const = default;
    };
    // Shows text at `largest` px, or smaller where its box would reach further at that size;
    // measured again only when one of them changes.
    void set_text(const QString& text, int largest, const Reach& reach);
    const QString& text() const { return m_text; }
    int pixel_size() const { return m_font.pixelSize(); }
    void set_box(const QColor& fill, const QColor& ink);
    // Centre in the parent's coordinates, scale on both axes and rotation in radians.
    void place(QPointF centre, double scale, double rotation);
    // The box's size at scale 1.
    QSize box_size() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The box's size at scale 1 with the font at a pixel size.
    QSize _box_size(int pixel_size) const;

    QString m_text;
    int m_largest = 0;
    Reach m_reach {};
    QFont m_font;
    QColor m_fill;
    QColor m_ink;
    double m_scale = 1.0;
    double m_rotation = 0.0;
};

// Calls draw for each band of area, top to bottom. The painter hands the drawing of an area more
// than about a hundred rows tall to a pool of threads, whose waking up costs more than the work
// of this window's repaints; bands this low stay on the painting thread.
template <class Draw> void in_bands(const QRect& area, Draw draw)
{
    constexpr int BAND = 64;
    for (int y = area.top(); y <= area.bottom(); y += BAND)
        draw(QRect(area.left(), y, area.width(), std::min(BAND, area.bottom() + 1 - y)));
}

// The same for each rectangle of a region: clipped to a whole region, one band of the painter's
// work would be too many pieces to stay on the painting thread.
template <class Draw> void in_bands(const QRegion& area, Draw draw)
{
    for (const QRect& rect : area)
        in_bands(rect, draw);
}

// The family of the pixel font, the app's one asset; loaded on first use.
QString font_family();
// The pixel font at a pixel size.
QFont pixel_font(int px);
