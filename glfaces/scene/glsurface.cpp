// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "glsurface.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>

#include <atomic>

#include <GL/gl.h>

namespace {

// The answers are shown to the user in the window, in the user's language.
struct OpenGLProblem {
    Q_DECLARE_TR_FUNCTIONS(OpenGLProblem)
};

// QT_LOGGING_RULES=glfaces.opengl.debug=true shows what Qt says while it makes the context.
Q_LOGGING_CATEGORY(lcOpenGL, "glfaces.opengl", QtInfoMsg)

// Qt explains a failed context in several warnings of its own; the caller reports one line. The
// filter leaves out only the warnings of the thread that is making a context, and only while it
// does; every other message goes on to the handler that was there before: the platform's event
// threads', and Qt's debug lines, which QT_LOGGING_RULES turns on.
thread_local bool t_makingContext = false;
std::atomic<QtMessageHandler> g_passOn { nullptr };

void passOnAllButOwnWarnings(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_makingContext && (type == QtWarningMsg || type == QtCriticalMsg)
        && !lcOpenGL().isDebugEnabled())
        return;
    g_passOn.load()(type, context, message);
}

// The filter is installed once, before the first context, and stays: it is never swapped out
// around a context, so no message of another thread falls between two handlers.
void installWarningFilter()
{
    static const bool installed = [] {
        g_passOn = qInstallMessageHandler(passOnAllButOwnWarnings);
        return true;
    }();
    Q_UNUSED(installed);
}

// Creates the context and tells why it cannot draw the scene, or an empty string.
QString contextProblem(QOpenGLContext& context)
{
    installWarningFilter();
    t_makingContext = true;
    const bool created = context.create();
    t_makingContext = false;
    if (!created)
        return OpenGLProblem::tr("no OpenGL context can be made");
    if (context.isOpenGLES())
        return OpenGLProblem::tr("OpenGL ES has no fixed-function pipeline");
    const QSurfaceFormat format = context.format();
    if (format.profile() == QSurfaceFormat::CoreProfile)
        return OpenGLProblem::tr("the OpenGL %1.%2 core profile has no fixed-function pipeline")
            .arg(format.majorVersion())
            .arg(format.minorVersion());
    return QString();
}

} // namespace

GLSurface::GLSurface(QWindow* parent)
    : QWindow(parent)
{
    setSurfaceType(QWindow::OpenGLSurface);
    // A click on the picture leaves the keyboard focus where it was, on a scroll bar: the surface
    // never asks to become the active window.
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

QString GLSurface::createContext()
{
    m_context = new QOpenGLContext(this);
    m_context->setFormat(requestedFormat());
    QString problem = contextProblem(*m_context);
    m_failed = !problem.isEmpty();
    return problem;
}

bool GLSurface::makeCurrent()
{
    if (!m_context)
        return false;
    if (m_context->makeCurrent(this)) {
        m_toldNotCurrent = false;
        return true;
    }
    // Every frame after this one would fail alike: the failure is told once, until the context
    // can be made current again.
    if (!m_toldNotCurrent)
        qWarning().noquote() << OpenGLProblem::tr(
            "glfaces: the OpenGL context cannot be made current; nothing is drawn");
    m_toldNotCurrent = true;
    return false;
}

// The first time the window can be drawn on: the context is made current on it, and a
// fixed-function call must go through before the one-time state is set.
bool GLSurface::initialize()
{
    QString problem;
    // Not through makeCurrent(): the failure is the window's to tell, with the others below.
    if (!m_context->makeCurrent(this))
        problem = OpenGLProblem::tr("the OpenGL context cannot be made current");
    else {
        while (glGetError() != GL_NO_ERROR) { }
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (glGetError() != GL_NO_ERROR)
            problem = OpenGLProblem::tr("the OpenGL context refuses the fixed-function calls");
    }
    if (!problem.isEmpty()) {
        m_failed = true;
        emit failed(problem);
        return false;
    }
    m_valid = true;
    emit contextCreated();
    emit resized();
    return true;
}

void GLSurface::render()
{
    // A grab draws even while the window system holds the window unexposed for a moment (a
    // Wayland compositor late with its frame callback): the back buffer is read, not shown.
    if ((!isExposed() && !(m_grabbing && m_valid)) || !m_context || m_failed
        || (!m_valid && !initialize()))
        return;
    if (!makeCurrent())
        return;
    const QSize pixels = (QSizeF(size()) * devicePixelRatio()).toSize();
    glViewport(0, 0, pixels.width(), pixels.height());
    emit painting();
    if (m_grabbing) {
        QImage image(pixels, QImage::Format_RGBA8888);
        glReadPixels(
            0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        // OpenGL's rows run from the bottom up. Qt 6.9 names the flip flipped(); mirrored(), all
        // that Qt 6.4 and 6.8 have, is deprecated from then on.
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
        m_grabbed = image.flipped(Qt::Vertical);
#else
        m_grabbed = image.mirrored();
#endif
    }
    if (!isExposed())
        return;
    m_context->swapBuffers(this);
    emit frameSwapped();
}

QImage GLSurface::grabFramebuffer()
{
    m_grabbing = true;
    render();
    m_grabbing = false;
    return std::exchange(m_grabbed, QImage());
}

bool GLSurface::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        render();
        return true;
    case QEvent::PlatformSurface:
        // The native window goes (the container is closing): the context must not stay current
        // on it.
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed
            && m_context && QOpenGLContext::currentContext() == m_context)
            m_context->doneCurrent();
        break;
    default:
        break;
    }
    return QWindow::event(event);
}

void GLSurface::exposeEvent(QExposeEvent*)
{
    if (isExposed())
        render();
}

void GLSurface::resizeEvent(QResizeEvent*)
{
    if (m_valid && makeCurrent())
        emit resized();
}
