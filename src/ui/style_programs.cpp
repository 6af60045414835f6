#include "ui/style_programs.h"

#include "art/numeric.h"
#include "timer/styles.h"

#include <QFile>
#include <QVector4D>
#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace {

QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString body_path(std::string_view id)
{
    return QStringLiteral(":/shaders/%1.glsl").arg(QString::fromUtf8(id));
}

struct Built {
    // Kept for the life of the process: views of every context of the share group use them.
    QOpenGLShaderProgram* program = nullptr;
    QString log;
};

std::map<std::string, Built, std::less<>>& shaders()
{
    static std::map<std::string, Built, std::less<>> built;
    return built;
}

// A style's row in a table of numbers, else the number for the styles it leaves out.
template <size_t N>
int number_of(const std::pair<std::string_view, int> (&table)[N], std::string_view style, int otherwise)
{
    for (const auto& [id, n] : table)
        if (id == style)
            return n;
    return otherwise;
}

} // namespace

int StylePrograms::cell_px(std::string_view style)
{
    static constexpr std::pair<std::string_view, int> CELL_PX[] = {
        { "perles", 9 },
        { "brode", 7 },
        { "briques", 10 },
        { "tricot", 9 },
    };
    return number_of(CELL_PX, style, 1);
}

int StylePrograms::reach(std::string_view style)
{
    // From each body: the warps and offsets in texels, plus one for the texels a smooth or linear
    // read blends; a cell's pixels read the centre of their cell; "craie" draws the picture 5
    // texels in from the board's edges.
    static constexpr std::pair<std::string_view, int> REACH[] = {
        { "pixel", 1 },
        { "lisse", 1 },
        { "pate", 3 },
        { "peinture", 2 },
        { "crayons", 2 },
        { "craie", 8 },
        { "perles", 4 },
        { "brode", 4 },
        { "tricot", 4 },
        { "briques", 4 },
        { "console", 1 },
    };
    return number_of(REACH, style, 1 << 16);
}

double StylePrograms::time_period(std::string_view style)
{
    // "tele" flickers by sin(50 time) (tele.glsl).
    return style == "tele" ? TAU / 50 : 0;
}

bool StylePrograms::has_field(std::string_view style)
{
    static constexpr std::string_view WITH_FIELD[] = { "pate", "peinture", "crayons", "craie" };
    return std::find(std::begin(WITH_FIELD), std::end(WITH_FIELD), style) != std::end(WITH_FIELD);
}

std::unique_ptr<StyleMaterial> StylePrograms::make_material(std::string_view style)
{
    if (style == "pixel" || !Styles::has(style) || !QFile::exists(body_path(style)))
        return nullptr;
    return std::make_unique<StyleMaterial>(std::string(style));
}

namespace {

// The program of a style body with one of the two mains: the style's look, or its field.
QOpenGLShaderProgram* build(std::string_view id, std::string_view main_of)
{
    auto& built = shaders();
    const std::string key = std::string(id) + "|" + std::string(main_of);
    auto it = built.find(key);
    if (it != built.end())
        return it->second.program;

    const QString main = main_of == "field"
        ? QStringLiteral("layout(location = 0) out vec4 f0;\nlayout(location = 1) out vec4 f1;\n"
                         "void main() { field(f0, f1); }\n")
        : QStringLiteral("out vec4 frag;\nvoid main() { frag = vec4(shade(), 1.0); }\n");
    QString prelude = read(body_path("prelude"));
    // Right after the version line, which must come first.
    if (main_of == "passing")
        prelude.insert(prelude.indexOf('\n') + 1, QStringLiteral("#define FIELD_INLINE\n"));
    QString fragment = prelude + read(body_path(id)) + main;
    auto* program = new QOpenGLShaderProgram();
    Built entry;
    if (program->addShaderFromSourceCode(QOpenGLShader::Vertex, read(body_path("vertex")))
        && program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) && program->link()) {
        entry.program = program;
    } else {
        entry.log = program->log();
        delete program;
    }
    return built.emplace(key, entry).first->second.program;
}

} // namespace

QOpenGLShaderProgram* StylePrograms::program(std::string_view id)
{
    return build(id, "shade");
}

QOpenGLShaderProgram* StylePrograms::field_program(std::string_view id)
{
    return has_field(id) ? build(id, "field") : nullptr;
}

QOpenGLShaderProgram* StylePrograms::passing_program(std::string_view id)
{
    return has_field(id) ? build(id, "passing") : program(id);
}

bool StylePrograms::ready(std::string_view id)
{
    auto it = shaders().find(std::string(id) + "|shade");
    return it != shaders().end() && it->second.program;
}

QString StylePrograms::log(std::string_view id)
{
    auto it = shaders().find(std::string(id) + "|shade");
    return it == shaders().end() ? QString() : it->second.log;
}

QOpenGLShaderProgram* StyleMaterial::program()
{
    return StylePrograms::program(m_style);
}

bool StyleMaterial::bind(const QRectF& uv)
{
    if (passing && StylePrograms::has_field(m_style))
        return _bind(StylePrograms::passing_program(m_style), m_passing_uniforms, uv);
    return _bind(program(), m_uniforms, uv);
}

bool StyleMaterial::bind_field(const QRectF& uv)
{
    return _bind(StylePrograms::field_program(m_style), m_field_uniforms, uv);
}

bool StyleMaterial::_bind(QOpenGLShaderProgram* p, std::optional<Uniforms>& uniforms, const QRectF& uv)
{
    if (!p || !p->bind())
        return false;
    if (!uniforms)
        uniforms = Uniforms { p->uniformLocation("src_l"), p->uniformLocation("src_n"), p->uniformLocation("field0"),
            p->uniformLocation("field1"), p->uniformLocation("tex_size"), p->uniformLocation("out_px"),
            p->uniformLocation("cell"), p->uniformLocation("time"), p->uniformLocation("dest"),
            p->uniformLocation("uv_rect") };
    const Uniforms& u = *uniforms;
    p->setUniformValue(u.src_l, 0);
    p->setUniformValue(u.src_n, 1);
    p->setUniformValue(u.field0, 2);
    p->setUniformValue(u.field1, 3);
    p->setUniformValue(u.tex_size, tex_size);
    p->setUniformValue(u.out_px, out_px);
    p->setUniformValue(u.cell, cell);
    p->setUniformValue(u.time, time);
    // The picture's top row lands on the framebuffer's first row, so it reads back top first.
    p->setUniformValue(u.dest, QVector4D(-1, -1, 2, 2));
    p->setUniformValue(u.uv_rect, QVector4D(float(uv.x()), float(uv.y()), float(uv.width()), float(uv.height())));
    return true;
}
