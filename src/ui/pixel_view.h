#pragma once

#include "ui/style_programs.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class PictureTexture;

// Puts the 144x144 picture on the screen: fitted into the view, drawn through its render style,
// framed, swelling on request and cross-fading from the picture before. It renders nothing of
// the picture itself: it shows the shared picture that its owner updates. Where it is not drawn
// the view is transparent, so that what lies behind it shows. The frame and its shadow reach
// past the view's edges: a layer behind the view, in the same parent, draws them.
class PixelView : public QWidget {
    Q_OBJECT

public:
    explicit PixelView(QWidget* parent = nullptr);
    ~PixelView() override;

    void set_tex(PictureTexture* tex);
    PictureTexture* tex() const { return m_tex; }
    void set_style(const std::string& id);
    const std::string& style() const { return m_style; }
    const StyleMaterial* material() const { return m_material.get(); }
    void set_framed(bool framed);
    void set_frame_color(const QColor& c);
    void set_frame_ink(const QColor& c);
    // Read once, when the view first shows: false lets every pointer event pass.
    void set_clickable(bool clickable) { m_clickable = clickable; }
    void set_crop(double crop);

    void pop(double amount = 1.0);
    void fade_from(const PictureTexture* t);
    // Where the picture is drawn now, in the view's coordinates; empty without a picture.
    QRect draw_rect_for() const;
    // The part of the view that its painting covers with opaque pixels: what lies behind it
    // there needs no painting.
    QRect opaque_rect() const;
    // Once a frame: the swell, the fade and the clock of "tele".
    void step(double delta);
    // The owner rendered the shared picture, a fresh one or the same again: what changed needs
    // painting again, and all of it in a style that flickers over time.
    void update_picture(bool fresh);

signals:
    void pressed();
    void dragged(QPointF pos);
    void drag_ended();
    void wheel(int dir);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    friend class FrameLayer;

    // The view and the layer behind it.
    void repaint_all();
    void place_back();
    // The frame's unit: one texel on the screen, at least 2 px.
    int frame_unit(const QRect& r) const;
    // The picture as it is drawn at r: through the material, or enlarged when there is none;
    // made again only when something it depends on changed, so that a repaint is a plain copy.
    const QImage& shown(const QRect& r);
    // Only the part only of it when that is not empty and the picture before was enlarged alike.
    void _enlarge_picture(QSize size, const QRegion& only);
    // The view's pixels, within r, that show the texels in texels or read them.
    QRegion _view_region_of(const QRegion& texels, const QRect& r) const;
    QRectF crop_region() const;
    // A style whose program reads the frames' clock, as "tele" flickers by it.
    bool _flickers() const;

    PictureTexture* m_tex = nullptr;
    std::string m_style = "pixel";
    std::unique_ptr<StyleMaterial> m_material;
    bool m_framed = false;
    QColor m_frame_color { 0, 0, 0, 64 };
    QColor m_frame_ink { 0x3a, 0x32, 0x42 };
    bool m_clickable = true;
    bool m_entered = false;
    double m_crop = 1.0;

    QImage m_old;
    double m_fade = 0;
    double m_clock = 0; // the frames' seconds, within one period of the style's program
    double m_pop = 0;
    bool m_down = false;
    bool m_dragging = false;
    QPointF m_press_pos;
    int m_wheel_rest = 0;

    struct StyledKey {
        uint64_t serial = 0;
        QSize size;
        double crop = 0;
        float cell = 0;
        float time = 0;
        bool operator==(const StyledKey&) const = default;
    };
    QImage m_shown;
    StyledKey m_shown_key;
    QPointer<QWidget> m_back;
};
