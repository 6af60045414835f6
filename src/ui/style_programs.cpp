#include "ui/style_programs.h"

#include "timer/styles.h"

#include <QFile>
#include <QVector4D>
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

} // namespace

int StylePrograms::cell_px(std::string_view style)
{
    static constexpr std::pair<std::string_view, int> CELL_PX[] = {
        { "perles", 9 },
        { "brode", 7 },
        { "briques", 10 },
        { "tricot", 9 },
    };
    for (const auto& [id, px] : CELL_PX)
        if (id == style)
            return px;
    return 1;
}

std::unique_ptr<StyleMaterial> StylePrograms::make_material(std::string_view style)
{
    if (style == "pixel" || !Styles::has(style) || !QFile::exists(body_path(style)))
        return nullptr;
    return std::make_unique<StyleMaterial>(std::string(style));
}

QOpenGLShaderProgram* StylePrograms::program(std::string_view id)
{
    auto& built = shaders();
    auto it = built.find(id);
    if (it != built.end())
        return it->second.program;

    QString fragment = read(body_path("prelude")) + read(body_path(id));
    auto* program = new QOpenGLShaderProgram();
    Built entry;
    if (program->addShaderFromSourceCode(QOpenGLShader::Vertex, read(body_path("vertex")))
        && program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) && program->link()) {
        entry.program = program;
    } else {
        entry.log = program->log();
        delete program;
    }
    return built.emplace(std::string(id), entry).first->second.program;
}

QString StylePrograms::log(std::string_view id)
{
    auto it = shaders().find(id);
    return it == shaders().end() ? QString() : it->second.log;
}

QOpenGLShaderProgram* StyleMaterial::program()
{
    return StylePrograms::program(m_style);
}

bool StyleMaterial::bind(const QRectF& uv)
{
    QOpenGLShaderProgram* p = program();
    if (!p || !p->bind())
        return false;
    if (!m_uniforms)
        m_uniforms = Uniforms { p->uniformLocation("src_l"), p->uniformLocation("src_n"),
            p->uniformLocation("tex_size"), p->uniformLocation("out_px"), p->uniformLocation("cell"),
            p->uniformLocation("time"), p->uniformLocation("dest"), p->uniformLocation("uv_rect") };
    const Uniforms& u = *m_uniforms;
    p->setUniformValue(u.src_l, 0);
    p->setUniformValue(u.src_n, 1);
    p->setUniformValue(u.tex_size, tex_size);
    p->setUniformValue(u.out_px, out_px);
    p->setUniformValue(u.cell, cell);
    p->setUniformValue(u.time, time);
    // The picture's top row lands on the framebuffer's first row, so it reads back top first.
    p->setUniformValue(u.dest, QVector4D(-1, -1, 2, 2));
    p->setUniformValue(u.uv_rect, QVector4D(float(uv.x()), float(uv.y()), float(uv.width()), float(uv.height())));
    return true;
}
