#include "ui/gl_setup.h"

#include <QByteArray>
#include <QSurfaceFormat>
#include <QtGlobal>

void set_gl_defaults()
{
    // The software rasterizer starts a thread per core by default; for pictures the size of a
    // view, waking them all costs more than the work they share.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", QByteArray("2"));
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    QSurfaceFormat::setDefaultFormat(format);
}
