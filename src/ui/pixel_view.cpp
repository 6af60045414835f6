#include "ui/pixel_view.h"

#include "art/numeric.h"
#include "timer/styles.h"
#include "ui/picture_texture.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FRAME_ROOM = 6;
constexpr double DRAG_THRESHOLD = 14.0;
constexpr double POP_SECONDS = 0.35;
constexpr double FADE_SECONDS = 0.45;

// The application's running time, for the flicker of "tele".
double running_seconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return double(clock.elapsed()) / 1000.0;
}

} // namespace

PixelView::PixelView(QWidget* parent)
    : QOpenGLWidget(parent)
    , m_quad(QOpenGLBuffer::VertexBuffer)
{
}

PixelView::~PixelView()
{
    if (context()) {
        makeCurrent();
        release_gl();
        doneCurrent();
    }
}

void PixelView::set_tex(PictureTexture* tex)
{
    m_tex = tex;
    update();
}

void PixelView::set_style(const std::string& id)
{
    if (id == m_style && (m_material || id == "pixel"))
        return;
    m_style = id;
    m_material = StylePrograms::make_material(id);
    update();
}

void PixelView::set_framed(bool framed)
{
    m_framed = framed;
    update();
}

void PixelView::set_frame_color(const QColor& c)
{
    m_frame_color = c;
    update();
}

void PixelView::set_frame_ink(const QColor& c)
{
    m_frame_ink = c;
    update();
}

void PixelView::set_crop(double crop)
{
    m_crop = crop;
    update();
}

void PixelView::set_backdrop(const QColor& bg, const QImage& tile)
{
    m_bg = bg;
    m_tile = tile.convertToFormat(QImage::Format_RGBA8888);
    m_tile_dirty = true;
    update();
}

void PixelView::set_backdrop_origin(QPoint window_origin)
{
    if (window_origin == m_tile_origin)
        return;
    m_tile_origin = window_origin;
    update();
}

void PixelView::pop(double amount)
{
    m_pop = amount;
    update();
}

void PixelView::fade_from(const PictureTexture* t)
{
    if (!t || t->empty())
        return;
    m_old = t->image();
    m_old_dirty = true;
    m_fade = 1.0;
    update();
}

QRect PixelView::draw_rect_for() const
{
    if (!m_tex || m_tex->empty())
        return {};
    double tw = m_tex->size().width() * m_crop;
    double th = m_tex->size().height() * m_crop;
    int room = m_framed ? FRAME_ROOM : 0;
    double s = std::max(0.0, std::min((width() - room) / tw, (height() - room) / th));
    if (s >= 1 && Styles::is_integer(m_style))
        s = std::floor(s);
    if (m_pop > 0)
        s *= 1 + 0.06 * std::sin(PI * m_pop) * m_pop;
    int w = int(std::floor(tw * s));
    int h = int(std::floor(th * s));
    return { int(std::floor((width() - w) / 2.0)), int(std::floor((height() - h) / 2.0)), w, h };
}

void PixelView::step(double delta)
{
    if (m_pop > 0) {
        m_pop = std::max(0.0, m_pop - delta / POP_SECONDS);
        update();
    }
    if (m_fade > 0) {
        m_fade = std::max(0.0, m_fade - delta / FADE_SECONDS);
        if (m_fade == 0)
            m_old = Image();
        update();
    }
    if (m_style == "tele" && m_material)
        m_material->time = float(running_seconds());
}

int PixelView::frame_unit(const QRect& r) const
{
    return std::max(2, r.width() / m_tex->size().width());
}

void PixelView::initializeGL()
{
    initializeOpenGLFunctions();
    static const GLfloat corners[] = { 0, 0, 1, 0, 0, 1, 1, 1 };
    m_vao.create();
    QOpenGLVertexArrayObject::Binder bound(&m_vao);
    m_quad.create();
    m_quad.bind();
    m_quad.allocate(corners, sizeof(corners));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    m_quad.release();

    glGenSamplers(3, m_samplers);
    auto setup = [this](GLuint s, GLint filter, GLint wrap) {
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    };
    setup(m_samplers[int(Sampling::Nearest)], GL_NEAREST, GL_CLAMP_TO_EDGE);
    setup(m_samplers[int(Sampling::Linear)], GL_LINEAR, GL_CLAMP_TO_EDGE);
    setup(m_samplers[int(Sampling::Repeat)], GL_NEAREST, GL_REPEAT);
    m_old_dirty = !m_old.empty();
    m_tile_dirty = !m_tile.isNull();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        release_gl();
        doneCurrent();
    });
}

void PixelView::release_gl()
{
    if (!m_vao.isCreated())
        return;
    m_vao.destroy();
    m_quad.destroy();
    glDeleteSamplers(3, m_samplers);
    GLuint textures[] = { m_old_texture, m_tile_texture };
    glDeleteTextures(2, textures);
    m_old_texture = m_tile_texture = 0;
}

GLuint PixelView::upload(QOpenGLExtraFunctions& gl, GLuint id, int w, int h, const uchar* rgba)
{
    if (id == 0)
        gl.glGenTextures(1, &id);
    gl.glBindTexture(GL_TEXTURE_2D, id);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

void PixelView::set_quad(QOpenGLShaderProgram* p, const QRectF& dest, const QRectF& uv)
{
    // Pixels of the view, y downward, into clip space, y upward.
    float w = float(width());
    float h = float(height());
    p->setUniformValue("dest",
        QVector4D(float(2 * dest.x() / w - 1), float(1 - 2 * dest.y() / h), float(2 * dest.width() / w),
            float(-2 * dest.height() / h)));
    p->setUniformValue("uv_rect", QVector4D(float(uv.x()), float(uv.y()), float(uv.width()), float(uv.height())));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void PixelView::fill(const QRect& r, const QColor& c)
{
    QOpenGLShaderProgram* p = StylePrograms::program("plain");
    if (!p || r.isEmpty() || !p->bind())
        return;
    p->setUniformValue("textured", false);
    p->setUniformValue("colour", c);
    set_quad(p, r, QRectF(0, 0, 1, 1));
}

// A rectangle less its four u x u corners, as three bands.
void PixelView::fill_notched(const QRect& r, int u, const QColor& c)
{
    fill(r.adjusted(0, u, 0, -u), c);
    fill(QRect(r.x() + u, r.y(), r.width() - 2 * u, u), c);
    fill(QRect(r.x() + u, r.bottom() + 1 - u, r.width() - 2 * u, u), c);
}

void PixelView::draw_image(GLuint texture, Sampling sampling, const QRectF& dest, const QRectF& uv, float opacity)
{
    QOpenGLShaderProgram* p = StylePrograms::program("plain");
    if (!p || !p->bind())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, m_samplers[int(sampling)]);
    p->setUniformValue("image", 0);
    p->setUniformValue("textured", true);
    p->setUniformValue("colour", QVector4D(1, 1, 1, opacity));
    set_quad(p, dest, uv);
}

void PixelView::draw_picture(GLuint texture, const QRect& dest)
{
    QRectF uv(0.5 - m_crop / 2, 0.5 - m_crop / 2, m_crop, m_crop);
    if (!m_material || !m_material->program()) {
        draw_image(texture, Sampling::Nearest, dest, uv, 1.0f);
        return;
    }
    QSize ts = m_tex->size();
    double sc = dest.width() / (ts.width() * m_crop);
    m_material->tex_size = QSizeF(ts);
    m_material->out_px = QSizeF(dest.width() / m_crop, dest.height() / m_crop);
    m_material->cell = float(std::clamp(round_int(StylePrograms::cell_px(m_style) / std::max(sc, 0.5)), 1, 4));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, m_samplers[int(Sampling::Linear)]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(1, m_samplers[int(Sampling::Nearest)]);
    glActiveTexture(GL_TEXTURE0);
    if (m_material->bind())
        set_quad(m_material->program(), dest, uv);
    glBindSampler(1, 0);
}

void PixelView::paintGL()
{
    QOpenGLVertexArrayObject::Binder bound(&m_vao);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(m_bg.redF(), m_bg.greenF(), m_bg.blueF(), m_bg.alphaF());
    glClear(GL_COLOR_BUFFER_BIT);

    if (!m_tile.isNull()) {
        if (m_tile_dirty) {
            m_tile_texture = upload(*this, m_tile_texture, m_tile.width(), m_tile.height(), m_tile.constBits());
            m_tile_dirty = false;
        }
        QPoint at = m_tile_origin - mapTo(window(), QPoint(0, 0));
        double tw = m_tile.width();
        double th = m_tile.height();
        draw_image(m_tile_texture, Sampling::Repeat, rect(),
            QRectF(-at.x() / tw, -at.y() / th, width() / tw, height() / th), 1.0f);
    }

    if (m_tex && !m_tex->empty()) {
        QRect r = draw_rect_for();
        GLuint picture = m_tex->texture(*this);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        int u = frame_unit(r);
        if (m_framed) {
            fill_notched(r.translated(2 * u, 3 * u).adjusted(-2 * u, -2 * u, 2 * u, 2 * u), u, m_frame_color);
            fill_notched(r.adjusted(-2 * u, -2 * u, 2 * u, 2 * u), u, m_frame_ink);
        }
        glDisable(GL_BLEND);
        draw_picture(picture, r);
        glEnable(GL_BLEND);
        if (!m_old.empty() && m_fade > 0) {
            if (m_old_dirty) {
                m_old_texture = upload(*this, m_old_texture, m_old.width(), m_old.height(), m_old.data().data());
                m_old_dirty = false;
            }
            float opacity = float(1 - std::pow(1 - m_fade, 1 / 0.6));
            draw_image(m_old_texture, Sampling::Nearest, r, QRectF(0, 0, 1, 1), opacity);
        }
        if (m_framed) {
            fill(QRect(r.x(), r.y(), u, u), m_frame_ink);
            fill(QRect(r.right() + 1 - u, r.y(), u, u), m_frame_ink);
            fill(QRect(r.x(), r.bottom() + 1 - u, u, u), m_frame_ink);
            fill(QRect(r.right() + 1 - u, r.bottom() + 1 - u, u, u), m_frame_ink);
        }
    }
    glBindSampler(0, 0);
}

void PixelView::showEvent(QShowEvent* e)
{
    if (!m_entered) {
        m_entered = true;
        setAttribute(Qt::WA_TransparentForMouseEvents, !m_clickable);
    }
    QOpenGLWidget::showEvent(e);
}

void PixelView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_down = true;
    m_dragging = false;
    m_press_pos = e->position();
    e->accept();
}

void PixelView::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_down) {
        e->ignore();
        return;
    }
    QPointF d = e->position() - m_press_pos;
    if (!m_dragging && std::hypot(d.x(), d.y()) > DRAG_THRESHOLD)
        m_dragging = true;
    if (m_dragging)
        emit dragged(e->position());
    e->accept();
}

void PixelView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    if (!m_down)
        return;
    m_down = false;
    if (m_dragging)
        emit drag_ended();
    else
        emit pressed();
}

void PixelView::wheelEvent(QWheelEvent* e)
{
    // A notch is 120; finer wheels add up to whole notches.
    m_wheel_rest += e->angleDelta().y();
    if (m_wheel_rest == 0) {
        e->ignore();
        return;
    }
    while (std::abs(m_wheel_rest) >= 120) {
        int dir = m_wheel_rest > 0 ? 1 : -1;
        m_wheel_rest -= 120 * dir;
        emit wheel(dir);
    }
    e->accept();
}
