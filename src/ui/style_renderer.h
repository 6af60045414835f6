#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVertexArrayObject>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PictureTexture;
class StyleMaterial;

// Draws the picture through a style's program off screen and reads it back, so that the window
// itself stays plain widgets: a window that shows an OpenGL widget is composed anew by OpenGL at
// every repaint of anything in it, which the software renderer pays for at full window size.
// One context for the whole process holds the compiled programs and the picture texture.
class StyleRenderer {
public:
    // The one renderer, made on first use once the application object exists; it lives as long
    // as the process, like the programs compiled in it.
    static StyleRenderer& get();

    // Makes the renderer's context current; false when the driver gave none.
    bool make_current();
    // Draws the region uv (in picture coordinates, 0..1) of the picture through the material at
    // size into out, which keeps its buffer from one call to the next while the size stays;
    // only that part of out when only is not empty; false, out left as it was, when nothing
    // could be drawn.
    bool render(StyleMaterial& material, PictureTexture& picture, QSize size, const QRectF& uv, QImage& out,
        const QRegion& only = {});

private:
    StyleRenderer();

    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    QOpenGLExtraFunctions* m_gl = nullptr;
    bool m_ready = false;
    // The framebuffer of a size; the main view and the previews take turns without making theirs
    // again. A few sizes are kept, the least recently used gives way.
    QOpenGLFramebufferObject& target(QSize size);

    struct Target {
        std::unique_ptr<QOpenGLFramebufferObject> fbo;
        uint64_t used = 0;
    };
    std::vector<Target> m_targets;
    uint64_t m_uses = 0;

    // What a style works out from the screen position alone, for one size and region: two float
    // textures that its program reads texel for texel, drawn once and kept like the targets.
    struct Field {
        std::string style;
        QSize size;
        QRectF uv;
        GLuint framebuffer = 0;
        GLuint textures[2] = {};
        uint64_t used = 0;
    };
    // Binds the material's field for that size and region to units 2 and 3, drawing it first when
    // it is new; false when it could not be drawn.
    bool bind_field(StyleMaterial& material, QSize size, const QRectF& uv);
    void _draw_field(StyleMaterial& material, Field& field);
    std::vector<Field> m_fields;
    void _free(Field& field);
    void _release_unused();
    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_quad;
    GLuint m_linear = 0;
    GLuint m_nearest = 0;
};
