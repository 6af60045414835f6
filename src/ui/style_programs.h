#pragma once

#include <QOpenGLShaderProgram>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The per-view values through which one view draws with one style's program; the program itself
// is shared by every view of that style.
class StyleMaterial {
public:
    explicit StyleMaterial(std::string style)
        : m_style(std::move(style))
    {
    }

    const std::string& style() const { return m_style; }
    // Compiled on the first use by any view; null when the driver refused it.
    QOpenGLShaderProgram* program();

    QSizeF tex_size { 144, 144 };
    QSizeF out_px { 576, 576 };
    float cell = 1.0f;
    float time = 0.0f;
    // A size the view only passes through, such as those of a swell: a style with a field works
    // it out as it draws rather than keeping one for that size.
    bool passing = false;

    // Binds the program with this material's values for the region uv of the picture, over the
    // whole target; src_l reads unit 0, src_n unit 1, field0 and field1 units 2 and 3.
    bool bind(const QRectF& uv);
    // Binds the style's field program the same way, for a target of two colour attachments.
    bool bind_field(const QRectF& uv);

private:
    // A program's uniforms, looked up once.
    struct Uniforms {
        int src_l, src_n, field0, field1, tex_size, out_px, cell, time, dest, uv_rect;
    };
    bool _bind(QOpenGLShaderProgram* p, std::optional<Uniforms>& uniforms, const QRectF& uv);

    std::string m_style;
    std::optional<Uniforms> m_uniforms;
    std::optional<Uniforms> m_field_uniforms;
    std::optional<Uniforms> m_passing_uniforms;
};

// The programs of the render styles: a shared prelude and one body each, compiled at run time
// once per process.
class StylePrograms {
public:
    // Target on-screen size in pixels of one cell of the cell styles; 1 for the others.
    static int cell_px(std::string_view style);
    // How many texels away from its own a pixel of the style may read the picture, so that a
    // change of some texels is drawn again that far around them; the whole picture for "tele",
    // which bends it.
    static int reach(std::string_view style);
    // The seconds after which the style's program, which reads `time`, draws the same again; 0
    // for the styles that do not read it.
    static double time_period(std::string_view style);
    // Whether the style works out part of its look from the screen position alone, in a field
    // that is drawn once per view size.
    static bool has_field(std::string_view style);
    // A new material for the style, or null for "pixel" and for ids without a program.
    static std::unique_ptr<StyleMaterial> make_material(std::string_view style);
    // The compiled program of a style, built in the current context on its first request.
    static QOpenGLShaderProgram* program(std::string_view id);
    // The program that draws the field of a style that has one, built the same way.
    static QOpenGLShaderProgram* field_program(std::string_view id);
    // The program of a style that works its field out as it draws, for the sizes passed through.
    static QOpenGLShaderProgram* passing_program(std::string_view id);
    // Whether the style's program has been built and linked already; builds nothing.
    static bool ready(std::string_view id);
    // The driver's complaint about the last failed build of that program, else empty.
    static QString log(std::string_view id);
};
