#pragma once

#include "art/image.h"
#include "ui/style_programs.h"

#include <QColor>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QPointF>
#include <memory>
#include <string>

class PictureTexture;

// Puts the 144x144 picture on the screen: fitted into the view, drawn through its render style,
// framed, swelling on request and cross-fading from the picture before. It renders nothing
// itself: it shows the shared picture texture that its owner updates.
class PixelView : public QOpenGLWidget, protected QOpenGLExtraFunctions {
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
    // What shows around the picture: the window's colour and its pattern tile, the tile's origin
    // given in the window's coordinates.
    void set_backdrop(const QColor& bg, const QImage& tile);
    void set_backdrop_origin(QPoint window_origin);

    void pop(double amount = 1.0);
    void fade_from(const PictureTexture* t);
    // Where the picture is drawn now, in the view's coordinates; empty without a picture.
    QRect draw_rect_for() const;
    // Once a frame: the swell, the fade and the clock of "tele".
    void step(double delta);

signals:
    void pressed();
    void dragged(QPointF pos);
    void drag_ended();
    void wheel(int dir);

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    enum class Sampling { Nearest, Linear, Repeat };

    int frame_unit(const QRect& r) const;
    void release_gl();
    void fill(const QRect& r, const QColor& c);
    void fill_notched(const QRect& r, int u, const QColor& c);
    void draw_image(GLuint texture, Sampling sampling, const QRectF& dest, const QRectF& uv, float opacity);
    void draw_picture(GLuint texture, const QRect& dest);
    void set_quad(QOpenGLShaderProgram* p, const QRectF& dest, const QRectF& uv);
    static GLuint upload(QOpenGLExtraFunctions& gl, GLuint id, int w, int h, const uchar* rgba);

    PictureTexture* m_tex = nullptr;
    std::string m_style = "pixel";
    std::unique_ptr<StyleMaterial> m_material;
    bool m_framed = false;
    QColor m_frame_color { 0, 0, 0, 64 };
    QColor m_frame_ink { 0x3a, 0x32, 0x42 };
    bool m_clickable = true;
    bool m_entered = false;
    double m_crop = 1.0;

    QColor m_bg { 0, 0, 0, 0 };
    QImage m_tile;
    bool m_tile_dirty = false;
    QPoint m_tile_origin;

    Image m_old;
    bool m_old_dirty = false;
    double m_fade = 0;
    double m_pop = 0;
    bool m_down = false;
    bool m_dragging = false;
    QPointF m_press_pos;
    int m_wheel_rest = 0;

    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_quad;
    GLuint m_samplers[3] = {};
    GLuint m_old_texture = 0;
    GLuint m_tile_texture = 0;
};
