#pragma once

#include "art/image.h"

#include <QOpenGLExtraFunctions>
#include <QSize>
#include <cstdint>

// The one picture texture that the main view and every style preview show. The picture is kept
// here and uploaded once per change, by whichever view paints first: the views' contexts share
// their textures, so that one upload serves them all.
class PictureTexture {
public:
    void set_image(const Image& image);
    const Image& image() const { return m_image; }
    bool empty() const { return m_image.empty(); }
    QSize size() const { return { m_image.width(), m_image.height() }; }

    // The texture object, brought up to date first; needs a current context of the share group.
    GLuint texture(QOpenGLExtraFunctions& gl);

private:
    Image m_image;
    uint64_t m_serial = 0;
    uint64_t m_uploaded = 0;
    GLuint m_id = 0;
    QSize m_allocated;
};
