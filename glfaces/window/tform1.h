// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include "closeafterframe.h"
#include "ui_tform1.h"

#include <QWidget>

class GLSurface;
class QOpenGLContext;

// The lit-faces viewer's window: the drawing area with the vertical scroll bar on its left and
// the horizontal one below both. Its layout comes from tform1.ui; FormCreate arranges it.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The drawing surface's window over Panel1 and its rendering context. Both are null when
    // OpenGL cannot draw the scene here; Panel1 then says so instead.
    GLSurface* DC() const { return m_DC; }
    QOpenGLContext* RC() const;

    void FormCreate();
    void FormResize();
    void FormPaint();
    void ScrollBar1Change();
    void ScrollBar2Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameForScreenReaders();
    void describeScene();
    void ShowProblem(const QString& problem);

    GLSurface* m_DC = nullptr;
    QWidget* m_container = nullptr; // the widget that holds DC among the others
    CloseAfterFrame m_close { this };
};

// The one window of the program: the newest form while it lives, and null once it is gone.
extern TForm1* Form1;
