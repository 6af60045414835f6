#include "ui/picture_texture.h"

#include <cstring>

namespace {

// The bounding box of the texels that differ between two pictures of one size.
QRect changed_texels(const Image& before, const Image& after)
{
    const size_t row = size_t(after.width()) * 4;
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        const uint8_t* a = before.data().data() + y * row;
        const uint8_t* b = after.data().data() + y * row;
        if (std::memcmp(a, b, row) == 0)
            continue;
        auto same = [&](int x) { return std::memcmp(a + 4 * x, b + 4 * x, 4) == 0; };
        int x0 = 0;
        while (same(x0))
            ++x0;
        int x1 = after.width() - 1;
        while (same(x1))
            --x1;
        box |= QRect(x0, y, x1 - x0 + 1, 1);
    }
    return box;
}

} // namespace

bool PictureTexture::set_image(const Image& image)
{
    if (image == m_image)
        return false;
    const QSize size(image.width(), image.height());
    m_changed = size == this->size() ? changed_texels(m_image, image) : QRect(QPoint(0, 0), size);
    m_image = image;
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
