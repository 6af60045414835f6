/*
 * Holds the current picture in three forms: the source image, a QImage for painting and a GL
 * texture. set_image refreshes the first two and raises the serial; texture compares that serial
 * with the one last uploaded, so pictures that no style program asks for cost no upload. The
 * region of changed texels spans one step only, from the previous picture to this one.
 */
#include "ui/picture_texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Changes are gathered by tiles of this many texels a side: a few rectangles around the parts
// that moved, rather than one box from the first of them to the last.
constexpr int TILE = 8;

// The tiles in which two pictures of one size differ, row of tiles by row of tiles, each run of
// neighbouring tiles one rectangle.
QRegion changed_texels(const Image& before, const Image& after)
{
    // Both pictures must have the same size, at 4 bytes a texel. A width of 20 gives 3 tiles, the
    // last 4 texels wide; if tiles 1 and 2 of the top row differ, the result is one rectangle from
    // x 8 to 20.
    const int w = after.width(), h = after.height();
    const size_t row = size_t(w) * 4;
    const int tiles_x = (w + TILE - 1) / TILE;
    QRegion changed;
    std::vector<bool> marked(static_cast<size_t>(tiles_x));
    for (int ty = 0; ty * TILE < h; ++ty) {
        std::fill(marked.begin(), marked.end(), false);
        for (int y = ty * TILE; y < std::min(h, (ty + 1) * TILE); ++y) {
            const uint8_t* a = before.data().data() + y * row;
            const uint8_t* b = after.data().data() + y * row;
            for (int tx = 0; tx < tiles_x; ++tx) {
                const int x0 = tx * TILE, len = std::min(TILE, w - x0);
                if (!marked[size_t(tx)] && std::memcmp(a + 4 * x0, b + 4 * x0, size_t(len) * 4) != 0)
                    marked[size_t(tx)] = true;
            }
        }
        for (int tx = 0; tx < tiles_x;) {
            if (!marked[size_t(tx)]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < tiles_x && marked[size_t(tx)])
                ++tx;
            changed += QRect(first * TILE, ty * TILE, std::min(w, tx * TILE) - first * TILE,
                std::min(h, (ty + 1) * TILE) - ty * TILE);
        }
    }
    return changed;
}

} // namespace

bool PictureTexture::set_image(const Image& image)
{
    if (image == m_image)
        return false;
    const QSize size(image.width(), image.height());
    // The comparison needs the old picture, so it comes before m_image is overwritten.
    m_changed = size == this->size() ? changed_texels(m_image, image) : QRegion(QRect(QPoint(0, 0), size));
    m_image = image;
    if (m_qimage.size() != size)
        m_qimage = QImage(size, QImage::Format_RGBA8888);
    // scanLine detaches a shared QImage before writing, so a copy taken earlier, such as the one a
    // view fades from, keeps its pixels.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(m_qimage.scanLine(y), image.data().data() + size_t(y) * size.width() * 4, size_t(size.width()) * 4);
    // Alpha is the fourth byte of each texel; the scan stops at the first one below 255.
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
        // Storage is allocated anew only for a new size; otherwise the texels are replaced in
        // place.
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
