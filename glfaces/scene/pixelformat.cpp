#include "pixelformat.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>

QSurfaceFormat pixelFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // A minimum of one bit: the system picks the depth, and its choice always has a depth buffer.
    format.setDepthBufferSize(1);
    return format;
}

void SetupPixelFormat() { QSurfaceFormat::setDefaultFormat(pixelFormat()); }

namespace {

// The answers are shown to the user in the window, in the user's language.
struct OpenGLProblem {
    Q_DECLARE_TR_FUNCTIONS(OpenGLProblem)
};

// Qt explains a failed context in several lines of its own; the caller reports one.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

QString tryContext(const QSurfaceFormat& format)
{
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return OpenGLProblem::tr("no OpenGL context can be made");
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return OpenGLProblem::tr("the OpenGL context cannot be made current");

    QString problem;
    if (context.isOpenGLES())
        problem = OpenGLProblem::tr("OpenGL ES has no fixed-function pipeline");
    else if (context.format().profile() == QSurfaceFormat::CoreProfile)
        problem = OpenGLProblem::tr("the OpenGL %1.%2 core profile has no fixed-function pipeline")
                      .arg(context.format().majorVersion())
                      .arg(context.format().minorVersion());
    else {
        while (glGetError() != GL_NO_ERROR) { }
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (glGetError() != GL_NO_ERROR)
            problem = OpenGLProblem::tr("the OpenGL context refuses the fixed-function calls");
    }
    context.doneCurrent();
    return problem;
}

} // namespace

QString openGLProblem(const QSurfaceFormat& format)
{
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    QString problem = tryContext(format);
    qInstallMessageHandler(previous);
    return problem;
}
