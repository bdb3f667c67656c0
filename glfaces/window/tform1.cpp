#include "tform1.h"

#include "accessibility.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "scene.h"

#include <QAccessible>
#include <QGridLayout>
#include <QOpenGLContext>

TForm1* Form1 = nullptr;

namespace {
constexpr int BarThickness = 17;
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    QAccessible::installFactory(windowAccessible);
    setupUi(this);
    // uic keeps only the size of a top-level form; it opens where it was laid out.
    move(192, 114);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    FormCreate();

    nameForScreenReaders();
}

// The bars say what they turn; their values are the angles in degrees, and Qt announces each
// change of them.
void TForm1::nameForScreenReaders()
{
    ScrollBar1->setAccessibleName(tr("Turn about the vertical axis"));
    ScrollBar2->setAccessibleName(tr("Turn about the horizontal axis"));
    for (QScrollBar* bar : { ScrollBar1, ScrollBar2 })
        bar->setAccessibleDescription(
            tr("Angle in degrees, from %1 to %2").arg(bar->minimum()).arg(bar->maximum()));
    Panel1->setAccessibleName(tr("Cube faces"));
    describeScene();
}

// The picture's description: the scene, and the two angles it is turned by now.
void TForm1::describeScene()
{
    if (!m_DC) {
        Panel1->setAccessibleDescription(Panel1->text());
        return;
    }
    Panel1->setAccessibleDescription(
        tr("The front, left and top faces of a cube, orange, pink and yellow, lit by one light; "
           "turned %1° about the vertical axis and %2° about the horizontal axis.")
            .arg(ScrollBar1->value())
            .arg(ScrollBar2->value()));
}

QOpenGLContext* TForm1::RC() const { return m_DC ? m_DC->context() : nullptr; }

void TForm1::FormCreate()
{
    ScrollBar1->setMinimum(-180);
    ScrollBar2->setMinimum(-180);
    ScrollBar1->setMaximum(180);
    ScrollBar2->setMaximum(180);

    // Turned upright, the bar swaps its width and height.
    ScrollBar1->setOrientation(Qt::Vertical);
    ScrollBar1->resize(ScrollBar1->height(), ScrollBar1->width());

    // The horizontal bar spans the whole bottom, the vertical one runs down the left edge to it,
    // and the drawing area takes the rest; the grid keeps that arrangement at every size.
    ScrollBar1->setFixedWidth(BarThickness);
    ScrollBar2->setFixedHeight(BarThickness);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(ScrollBar2, 1, 0, 1, 2);
    grid->addWidget(ScrollBar1, 0, 0);

    // Qt cannot know the frame a window manager will add before the window is shown, so this is
    // the size of the client area; with no window manager the two are the same.
    resize(400, 400);

    grid->addWidget(Panel1, 0, 1);

    // Qt 6.4 crashes at the first flush of a window that holds an OpenGL widget when no context
    // can be made, so the surface goes on Panel1 only once a context has drawn with the
    // fixed-function calls; otherwise Panel1 says why, and the rest of the window still works.
    const QString problem = openGLProblem();
    if (!problem.isEmpty()) {
        qWarning().noquote() << tr("glfaces: OpenGL cannot draw the scene: %1").arg(problem);
        Panel1->setText(tr("OpenGL cannot draw the scene here:\n%1").arg(problem));
        return;
    }
    m_DC = new GLSurface(Panel1);
    m_DC->setGeometry(Panel1->rect());
    Panel1->installEventFilter(this);
    connect(m_DC, &GLSurface::contextCreated, this, &TForm1::SurfaceCreate);
    connect(m_DC, &GLSurface::resized, this, &TForm1::FormResize);
    connect(m_DC, &GLSurface::painting, this, &TForm1::FormPaint);
}

// The surface covers the whole of Panel1, bevel and all, as a layout inside the frame would not.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize && m_DC)
        m_DC->setGeometry(Panel1->rect());
    return QWidget::eventFilter(watched, event);
}

// Qt makes the rendering context when the surface is first shown, and anew if the surface moves
// to another window; either way the one-time state goes with it.
void TForm1::SurfaceCreate() { InitGLState(); }

// The surface follows the window's size, and its resize comes with the context current; a
// scroll change calls this directly and makes the context current itself.
void TForm1::FormResize()
{
    if (!m_DC || !m_DC->isValid())
        return;
    m_DC->makeCurrent();
    ResetCamera([this] { m_DC->update(); });
}

void TForm1::FormPaint() { PaintScene(ScrollBar1->value(), ScrollBar2->value()); }

// The picture's description follows the angles as well.
void TForm1::ScrollBar1Change()
{
    describeScene();
    FormResize();
}

void TForm1::ScrollBar2Change()
{
    describeScene();
    FormResize();
}
