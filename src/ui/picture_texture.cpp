#include "ui/picture_texture.h"

#include <cstring>

bool PictureTexture::set_image(const Image& image)
{
    if (image == m_image)
        return false;
    m_image = image;
    const QSize size(image.width(), image.height());
    if (m_qimage.size() != size)
        m_qimage = QImage(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(m_qimage.scanLine(y), image.data().data() + size_t(y) * size.width() * 4, size_t(size.width()) * 4);
    m_opaque = true;
    for (size_t i = 3; i < image.data().size() && m_opaque; i += 4)
        m_opaque = image.data()[i] == 255;
    ++m_serial;
    return true;
}

GLuint PictureTexture::texture(QOpenGLExtraFunctions& gl)
{
    if (m_id == 0)
        gl.glGenTextures(1, &m_id);
    if (m_uploaded != m_serial) {
        gl.glBindTexture(GL_TEXTURE_2D, m_id);
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (m_allocated != size()) {
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_image.width(), m_image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                m_image.data().data());
            m_allocated = size();
        } else {
            gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_image.width(), m_image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                m_image.data().data());
        }
        m_uploaded = m_serial;
    }
    return m_id;
}
