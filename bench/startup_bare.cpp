// The floor of a start: a plain Qt window of a viewer's size with as many controls, and nothing
// of the program. Started with the viewer's name:
//   startup_bare veltrane   488 x 583: two panels, a drawing area, three labels, eight buttons and
//                           a bevel, at the viewer's places
//   startup_bare glfaces    400 x 400: a panel and two scroll bars
//   startup_bare gl         the same with an OpenGL widget over the panel that only clears: not
//                           the floor, but what any OpenGL window costs, to tell the two apart
#include "firstpaint.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScrollBar>

#include <cstdio>
#include <cstring>

namespace {

QWidget* boxFigureWindow(QWidget& window)
{
    window.setFixedSize(488, 583);
    auto* top = new QFrame(&window);
    top->setGeometry(0, 0, 488, 482);
    auto* area = new QWidget(top);
    area->setGeometry(1, 1, 486, 480);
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
    return area;
}

class ClearingWidget : public QOpenGLWidget {
public:
    using QOpenGLWidget::QOpenGLWidget;

protected:
    void paintGL() override
    {
        context()->functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

QWidget* litFacesWindow(QWidget& window, bool withOpenGL)
{
    window.resize(400, 400);
    auto* panel = new QFrame(&window);
    panel->setGeometry(17, 0, 383, 383);
    (new QScrollBar(Qt::Vertical, &window))->setGeometry(0, 0, 17, 383);
    (new QScrollBar(Qt::Horizontal, &window))->setGeometry(0, 383, 400, 17);
    if (!withOpenGL)
        return panel;
    auto* surface = new ClearingWidget(panel);
    surface->setGeometry(panel->rect());
    return surface;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool boxFigure = argc > 1 && std::strcmp(argv[1], "veltrane") == 0;
    const bool litFaces = argc > 1 && std::strcmp(argv[1], "glfaces") == 0;
    const bool openGL = argc > 1 && std::strcmp(argv[1], "gl") == 0;
    if (!boxFigure && !litFaces && !openGL) {
        std::fprintf(stderr, "usage: startup_bare veltrane|glfaces|gl\n");
        return 2;
    }
    QWidget window;
    quitAfterFirstPaint(boxFigure ? boxFigureWindow(window) : litFacesWindow(window, openGL));
    window.show();
    return app.exec();
}
