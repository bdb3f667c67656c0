// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "tform1.h"

#include "accessibility.h"
#include "glsurface.h"
#include "scene.h"

#include <QGridLayout>
#include <QOpenGLContext>
#include <QWindow>

TForm1* Form1 = nullptr;

namespace {
constexpr int BarThickness = 17;
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    Form1 = this;
    installWindowAccessible();
    setupUi(this);
    // uic keeps only the size of a top-level form; it opens where it was laid out.
    move(192, 114);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    FormCreate();

    nameForScreenReaders();
}

// A newer form took the name over, or this one still has it: a gone form never keeps it.
TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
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

    // DC is a native window of its own with RC, the context made for it; it is first current
    // when the window is shown, and stays so.
    m_DC = new GLSurface;
    const QString problem = m_DC->createContext();
    if (!problem.isEmpty()) {
        delete m_DC;
        m_DC = nullptr;
        ShowProblem(problem);
        return;
    }
    // Its container lies over Panel1 in the same cell of the grid, covering it bevel and all. It
    // takes no keyboard focus: the two bars keep the tab order to themselves.
    m_container = createWindowContainer(m_DC, this);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->setSizePolicy(Panel1->sizePolicy());
    grid->addWidget(m_container, 0, 1);
    m_container->hide(); // until the window is up: see showEvent
    m_close.watch(m_DC);
    connect(m_DC, &GLSurface::contextCreated, this, InitGLState);
    connect(m_DC, &GLSurface::resized, this, &TForm1::FormResize);
    connect(m_DC, &GLSurface::painting, this, &TForm1::FormPaint);
    // Should the context fail once it is first made current, Panel1 comes back to say why.
    connect(m_DC, &GLSurface::failed, this, [this](const QString& problem) {
        m_container->deleteLater();
        m_container = nullptr;
        m_DC = nullptr;
        ShowProblem(problem);
    });
}

// Qt 6.4 on Wayland gives a child window its subsurface only if the parent window already has a
// surface when the child is shown, and the parent's comes only once the compositor has placed it:
// so DC and its container come up when the window is first exposed.
void TForm1::showEvent(QShowEvent*)
{
    if (m_container && !m_container->isVisible())
        windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (m_container)
            m_container->show();
    }
    return QWidget::eventFilter(watched, event);
}

// The window goes once the last frames of the window and of DC are in (see CloseAfterFrame).
// Nothing needs stopping: a scroll bar that still moves repaints nothing while the close waits.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_close.holds(event, [] { }))
        return;
    QWidget::closeEvent(event);
}

// Without a context that draws the scene, the rest of the window still works.
void TForm1::ShowProblem(const QString& problem)
{
    qWarning().noquote() << tr("glfaces: OpenGL cannot draw the scene: %1").arg(problem);
    Panel1->setText(tr("OpenGL cannot draw the scene here:\n%1").arg(problem));
    describeScene();
}

// A resize comes from the surface with the context current; a scroll change calls this directly
// and makes the context current itself. The repaint requests of many changes in a row come to one
// frame.
void TForm1::FormResize()
{
    if (!m_DC || !m_DC->isValid() || !m_DC->makeCurrent())
        return;
    ResetCamera([this] { m_DC->requestUpdate(); });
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
