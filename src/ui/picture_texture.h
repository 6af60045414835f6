#pragma once

#include "art/image.h"

#include <QImage>
#include <QOpenGLExtraFunctions>
#include <QRegion>
#include <QSize>
#include <cstdint>

// The one picture that the main view and every style preview show: kept as an image for the
// views that draw sharp texels, and uploaded as a texture once per change, when the first view
// that draws through a style program needs it.
class PictureTexture {
public:
    // Takes a new picture; false, and nothing changes, when it is the picture already shown.
    bool set_image(const Image& image);
    const Image& image() const { return m_image; }
    const QImage& qimage() const { return m_qimage; }
    // Grows at every new picture.
    uint64_t serial() const { return m_serial; }
    bool empty() const { return m_image.empty(); }
    // The texels in which the picture differs from the one before it, as a few rectangles around
    // them: all of them after a change of size.
    const QRegion& changed() const { return m_changed; }
    // No pixel of the picture lets anything behind it show.
    bool opaque() const { return m_opaque; }
    QSize size() const { return { m_image.width(), m_image.height() }; }

    // The texture object, brought up to date first; needs the style renderer's context current.
    GLuint texture(QOpenGLExtraFunctions& gl);

private:
    Image m_image;
    QImage m_qimage;
    uint64_t m_serial = 0;
    bool m_opaque = false;
    QRegion m_changed;
    uint64_t m_uploaded = 0;
    GLuint m_id = 0;
    QSize m_allocated;
};
