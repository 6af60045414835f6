#include "ui/style_renderer.h"

#include "ui/picture_texture.h"
#include "ui/style_programs.h"

#include <QVector4D>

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

QImage StyleRenderer::render(StyleMaterial& material, PictureTexture& picture, QSize size, const QRectF& uv)
{
    if (size.isEmpty() || picture.empty() || !make_current() || !material.program())
        return {};
    if (!m_target || m_target->size() != size)
        m_target = std::make_unique<QOpenGLFramebufferObject>(size);
    m_target->bind();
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

    QImage out(size, QImage::Format_RGBA8888);
    if (material.bind()) {
        QOpenGLShaderProgram* p = material.program();
        // The picture's top row lands on the framebuffer's first row, so it reads back top first.
        p->setUniformValue("dest", QVector4D(-1, -1, 2, 2));
        p->setUniformValue("uv_rect", QVector4D(float(uv.x()), float(uv.y()), float(uv.width()), float(uv.height())));
        QOpenGLVertexArrayObject::Binder bound(&m_vao);
        m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        m_gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.bits());
    }
    m_target->release();
    return out;
}
