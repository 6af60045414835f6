/*
 * Runs a style's program over the picture in an off-screen framebuffer and copies the pixels into
 * a QImage. render() makes the context current, gets the style's field textures where it needs
 * them, then a framebuffer of the size, binds the picture and the material, draws and reads back.
 * Framebuffers and fields sit in two small caches stamped from one counter, which
 * _release_unused() trims after the drawing. The private GL methods rely on the context that
 * render() made current.
 */
#include "ui/style_renderer.h"

#include "ui/picture_texture.h"
#include "ui/style_programs.h"

#include <algorithm>

StyleRenderer& StyleRenderer::get()
{
    // Never deleted, so no GL object is destroyed at exit, when the application object may be
    // gone.
    static StyleRenderer* renderer = new StyleRenderer();
    return *renderer;
}

StyleRenderer::StyleRenderer()
{
    m_context.setFormat(QSurfaceFormat::defaultFormat());
    m_surface.setFormat(m_context.format());
    m_surface.create();
    // On failure m_ready stays false and m_gl null; make_current() then returns false, and
    // render() stops before its first GL call.
    if (!m_context.create() || !m_context.makeCurrent(&m_surface))
        return;
    m_gl = m_context.extraFunctions();

    static const GLfloat corners[] = { 0, 0, 1, 0, 0, 1, 1, 1 };
    m_vao.create();
    QOpenGLVertexArrayObject::Binder bound(&m_vao);
    m_quad.create();
    m_quad.bind();
    m_quad.allocate(corners, sizeof(corners));
    m_gl->glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so the buffer may be released only
    // afterwards.
    m_gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    m_quad.release();

    // One texture read twice: smoothly through unit 0, sharply through unit 1, edges clamped.
    auto sampler = [this](GLint filter) {
        GLuint s = 0;
        m_gl->glGenSamplers(1, &s);
        m_gl->glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
        m_gl->glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
        m_gl->glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl->glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return s;
    };
    m_linear = sampler(GL_LINEAR);
    m_nearest = sampler(GL_NEAREST);
    m_ready = true;
}

bool StyleRenderer::make_current()
{
    return m_ready && m_context.makeCurrent(&m_surface);
}

namespace {

// The kept entry that matches, else a new one or, once KEPT are kept, the least recently used;
// fresh tells which entries must be made (again).
template <class Entry, class Matches>
Entry& kept_entry(std::vector<Entry>& kept, uint64_t& uses, Matches matches, bool& fresh)
{
    constexpr size_t KEPT = 4;
    auto found = std::find_if(kept.begin(), kept.end(), matches);
    fresh = found == kept.end();
    if (fresh) {
        // With four entries stamped 5, 6, 7 and 8, a fifth size takes over the one stamped 5. That
        // entry still holds its old contents, which the caller must replace when fresh is true.
        if (kept.size() < KEPT)
            found = kept.insert(kept.end(), Entry {});
        else
            found = std::min_element(
                kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    }
    // Targets and fields share this counter, so a render that looks up both a field and a target
    // advances it by two.
    found->used = ++uses;
    return *found;
}

} // namespace

QOpenGLFramebufferObject& StyleRenderer::target(QSize size)
{
    bool fresh = false;
    Target& t = kept_entry(
        m_targets, m_uses, [&](const Target& t) { return t.fbo->size() == size; }, fresh);
    if (fresh)
        t.fbo = std::make_unique<QOpenGLFramebufferObject>(size);
    return *t.fbo;
}

void StyleRenderer::_release_unused()
{
    // A size that no view has drawn at for a while, such as one of the many that a swelling
    // picture passes through, gives its memory back.
    constexpr uint64_t STALE = 32;
    // With m_uses at 50, an entry last used at 17 goes and one used at 18 stays. The target just
    // drawn to carries the latest stamp, so it is kept.
    std::erase_if(m_targets, [&](const Target& t) { return m_uses - t.used > STALE; });
    std::erase_if(m_fields, [&](Field& f) {
        if (m_uses - f.used <= STALE)
            return false;
        // A Field holds bare GL names, which erasing the entry would not delete.
        _free(f);
        return true;
    });
}

void StyleRenderer::_free(Field& f)
{
    m_gl->glDeleteTextures(2, f.textures);
    m_gl->glDeleteFramebuffers(1, &f.framebuffer);
    f.framebuffer = 0;
}

bool StyleRenderer::bind_field(StyleMaterial& material, QSize size, const QRectF& uv)
{
    bool fresh = false;
    Field& f = kept_entry(
        m_fields, m_uses, [&](const Field& f) { return f.style == material.style() && f.size == size && f.uv == uv; },
        fresh);
    if (fresh) {
        f.style = material.style();
        f.size = size;
        f.uv = uv;
        _draw_field(material, f);
    }
    // A field that could not be drawn keeps its entry with framebuffer 0, so asking again for the
    // same style, size and region returns false without another try.
    if (f.framebuffer == 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        m_gl->glActiveTexture(GL_TEXTURE2 + i);
        m_gl->glBindTexture(GL_TEXTURE_2D, f.textures[i]);
        // A sampler left on the unit would override the texture's own filters; 0 lets the
        // GL_NEAREST set in _draw_field() apply.
        m_gl->glBindSampler(2 + i, 0);
    }
    m_gl->glActiveTexture(GL_TEXTURE0);
    return true;
}

void StyleRenderer::_draw_field(StyleMaterial& material, Field& f)
{
    // An entry taken over from another field keeps its GL names; glTexImage2D below gives them
    // storage of the new size.
    if (f.framebuffer == 0) {
        m_gl->glGenFramebuffers(1, &f.framebuffer);
        m_gl->glGenTextures(2, f.textures);
    }
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, f.framebuffer);
    for (int i = 0; i < 2; ++i) {
        m_gl->glBindTexture(GL_TEXTURE_2D, f.textures[i]);
        // Full floats: the style reads back exactly what it would have worked out itself.
        m_gl->glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA32F, f.size.width(), f.size.height(), 0, GL_RGBA, GL_FLOAT, nullptr);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, f.textures[i], 0);
    }
    static const GLenum both[] = { GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1 };
    m_gl->glDrawBuffers(2, both);
    // The framebuffer is incomplete where the driver cannot draw to 32-bit float textures; the
    // field is then freed and bind_field() returns false.
    const bool drawn
        = m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && material.bind_field(f.uv);
    if (drawn) {
        m_gl->glViewport(0, 0, f.size.width(), f.size.height());
        QOpenGLVertexArrayObject::Binder bound(&m_vao);
        m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!drawn)
        _free(f);
}

bool StyleRenderer::render(
    StyleMaterial& material, PictureTexture& picture, QSize size, const QRectF& uv, QImage& out, const QRegion& only)
{
    // The context must be current before program(), which may compile the style on this call.
    if (size.isEmpty() || picture.empty() || !make_current() || !material.program())
        return false;
    // This comes before the target is bound, because drawing a new field changes the viewport and
    // the bound texture and leaves framebuffer 0 bound.
    if (StylePrograms::has_field(material.style()) && !material.passing && !bind_field(material, size, uv))
        return false;
    QOpenGLFramebufferObject& fbo = target(size);
    fbo.bind();
    m_gl->glViewport(0, 0, size.width(), size.height());
    m_gl->glDisable(GL_BLEND);

    GLuint texture = picture.texture(*m_gl);
    m_gl->glActiveTexture(GL_TEXTURE0);
    m_gl->glBindTexture(GL_TEXTURE_2D, texture);
    m_gl->glBindSampler(0, m_linear);
    m_gl->glActiveTexture(GL_TEXTURE1);
    m_gl->glBindTexture(GL_TEXTURE_2D, texture);
    m_gl->glBindSampler(1, m_nearest);
    m_gl->glActiveTexture(GL_TEXTURE0);

    const bool drawn = material.bind(uv);
    if (drawn) {
        // Every program writes opaque pixels; read back in the window's own layout, they are
        // copied onto it as they are.
        const QRect whole(QPoint(0, 0), size);
        // A partial draw needs the earlier pixels around it, so an image of another size is drawn
        // whole. Parts of the region outside the image are cut off.
        const QRegion parts = out.size() == size && !only.isEmpty() ? only & whole : QRegion(whole);
        if (out.size() != size || out.depth() != 32)
            out = QImage(size, QImage::Format_RGB32);
        else
            out.reinterpretAsFormat(QImage::Format_RGB32);
        // Every part is drawn before the first is read back, which waits for them all.
        QOpenGLVertexArrayObject::Binder bound(&m_vao);
        m_gl->glEnable(GL_SCISSOR_TEST);
        for (const QRect& part : parts) {
            // The scissor clips a full-size quad, so each pixel gets the same picture coordinates
            // as in a whole draw.
            m_gl->glScissor(part.x(), part.y(), part.width(), part.height());
            m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        m_gl->glDisable(GL_SCISSOR_TEST);
        m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        m_gl->glPixelStorei(GL_PACK_ROW_LENGTH, size.width());
        for (const QRect& part : parts)
            m_gl->glReadPixels(part.x(), part.y(), part.width(), part.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                out.scanLine(part.y()) + 4 * part.x());
        m_gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    fbo.release();
    _release_unused();
    return drawn;
}
