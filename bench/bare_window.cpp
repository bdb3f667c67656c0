// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The floors of the viewers' start-up and scrolling: plain Qt windows of their size with as
// many controls, and nothing of the programs. They run until they are ended.
//   bare_window veltrane   488 x 583: two panels, a drawing area, three labels, eight buttons and
//                          a bevel, at the viewer's places
//   bare_window glfaces    400 x 400: the two scroll bars, and over the rest a native OpenGL
//                          child window that draws the lit scene at the bars' angles: a QWindow
//                          with its own context in a window container, as little as Qt needs
#include "pixelformat.h"
#include "scene.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

namespace {

void boxFigureWindow(QWidget& window)
{
    window.setFixedSize(488, 583);
    auto* top = new QFrame(&window);
    top->setGeometry(0, 0, 488, 482);
    (new QWidget(top))->setGeometry(1, 1, 486, 480);
    auto* bottom = new QFrame(&window);
    bottom->setGeometry(0, 487, 488, 96);
    for (int row = 0; row < 3; ++row)
        (new QLabel(QStringLiteral("Label %1").arg(row + 1), bottom))
            ->setGeometry(13, 16 + 26 * row, 82, 13);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            (new QPushButton(QStringLiteral("Button"), bottom))
                ->setGeometry(104 + 78 * column, 11 + 27 * row, 66, 21);
    (new QPushButton(QStringLiteral("Button"), bottom))->setGeometry(286, 16, 189, 21);
    (new QPushButton(QStringLiteral("Button"), bottom))->setGeometry(286, 49, 189, 31);
    (new QFrame(bottom))->setGeometry(267, 11, 7, 72);
}

// The scene in a window of its own: the camera at the first expose and at every turn, the scene
// at every frame, and the swap.
class SceneWindow : public QWindow {
public:
    SceneWindow(const QScrollBar& vertical, const QScrollBar& horizontal)
        : m_vertical(vertical)
        , m_horizontal(horizontal)
    {
        setSurfaceType(QWindow::OpenGLSurface);
    }

    void turn()
    {
        if (!m_context.isValid())
            return;
        m_context.makeCurrent(this);
        ResetCamera([this] { requestUpdate(); });
    }

protected:
    void exposeEvent(QExposeEvent*) override
    {
        if (!isExposed())
            return;
        if (!m_context.isValid()) {
            m_context.create();
            m_context.makeCurrent(this);
            InitGLState();
            turn();
        }
        paint();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && isExposed())
            paint();
        return QWindow::event(event);
    }

private:
    void paint()
    {
        m_context.makeCurrent(this);
        glViewport(0, 0, int(width() * devicePixelRatio()), int(height() * devicePixelRatio()));
        PaintScene(m_vertical.value(), m_horizontal.value());
        m_context.swapBuffers(this);
    }

    const QScrollBar& m_vertical;
    const QScrollBar& m_horizontal;
    QOpenGLContext m_context;
};

void litFacesWindow(QWidget& window)
{
    window.setFixedSize(400, 400);
    auto* vertical = new QScrollBar(Qt::Vertical, &window);
    vertical->setGeometry(0, 0, 17, 383);
    auto* horizontal = new QScrollBar(Qt::Horizontal, &window);
    horizontal->setGeometry(0, 383, 400, 17);
    for (QScrollBar* bar : { vertical, horizontal }) {
        bar->setRange(-180, 180);
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    auto* scene = new SceneWindow(*vertical, *horizontal);
    QWidget* area = QWidget::createWindowContainer(scene, &window);
    area->setGeometry(17, 0, 383, 383);
    for (QScrollBar* bar : { vertical, horizontal })
        QObject::connect(bar, &QScrollBar::valueChanged, [scene] { scene->turn(); });
}

} // namespace

int main(int argc, char* argv[])
{
    const bool boxFigure = argc > 1 && std::strcmp(argv[1], "veltrane") == 0;
    const bool litFaces = argc > 1 && std::strcmp(argv[1], "glfaces") == 0;
    if (!boxFigure && !litFaces) {
        std::fprintf(stderr, "usage: bare_window veltrane|glfaces\n");
        return 2;
    }
    if (litFaces)
        SetupPixelFormat();
    QApplication app(argc, argv);
    QWidget window;
    if (boxFigure)
        boxFigureWindow(window);
    else
        litFacesWindow(window);
    window.show();
    return app.exec();
}
