#include "ui/style_renderer.h"

#include "ui/picture_texture.h"
#include "ui/style_programs.h"

#include <algorithm>

StyleRenderer& StyleRenderer::get()
{
    static StyleRenderer* renderer = new StyleRenderer();
    return *renderer;
}

StyleRenderer::StyleRenderer()
{
    m_context.setFormat(QSurfaceFormat::defaultFormat());
    m_context.setShareContext(QOpenGLContext::globalShareContext());
    m_surface.setFormat(m_context.format());
    m_surface.create();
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

QOpenGLFramebufferObject& StyleRenderer::target(QSize size)
{
    constexpr size_t KEPT = 4;
    ++m_uses;
    auto found
        = std::find_if(m_targets.begin(), m_targets.end(), [&](const Target& t) { return t.fbo->size() == size; });
    if (found == m_targets.end()) {
        if (m_targets.size() < KEPT)
            found = m_targets.insert(m_targets.end(), Target {});
        else
            found = std::min_element(
                m_targets.begin(), m_targets.end(), [](const Target& a, const Target& b) { return a.used < b.used; });
        found->fbo = std::make_unique<QOpenGLFramebufferObject>(size);
    }
    found->used = m_uses;
    return *found->fbo;
}

bool StyleRenderer::render(StyleMaterial& material, PictureTexture& picture, QSize size, const QRectF& uv, QImage& out)
{
    if (size.isEmpty() || picture.empty() || !make_current() || !material.program())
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
        if (out.size() != size || out.depth() != 32)
            out = QImage(size, QImage::Format_RGB32);
        else
            out.reinterpretAsFormat(QImage::Format_RGB32);
        QOpenGLVertexArrayObject::Binder bound(&m_vao);
        m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        m_gl->glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, out.bits());
    }
    fbo.release();
    return drawn;
}
