// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <QWindow>

class QOpenGLContext;

// The OpenGL drawing surface: a native window of its own with its rendering context, so a frame
// goes straight from the context to the window with a buffer swap and nothing composes it again.
// It keeps Qt's split of the work and hands each part to whoever connects: the one-time state once
// the context is first current on the window, the camera when the window gets a new size, the
// scene at every frame. Each signal comes with the context current and the viewport set to the
// whole window in device pixels. A frame is drawn when the window is exposed and when an update
// is requested; requests made before the frame is drawn all come to that one frame.
class GLSurface : public QWindow {
    Q_OBJECT

public:
    explicit GLSurface(QWindow* parent = nullptr);

    // Makes the rendering context for the window's format. Returns why that context cannot draw
    // the scene, or an empty string when it can as far as can be told before it is first current
    // on the shown window; the rest of the check comes then, and a failure is signalled.
    QString createContext();
    QOpenGLContext* context() const { return m_context; }

    // The context has been current on the shown window and passed the check.
    bool isValid() const { return m_valid; }
    // Makes the context current on the window. A failure draws nothing and is told once in a
    // warning, not at every frame, until the context is current again.
    bool makeCurrent();

    // Draws a frame now and returns its pixels, read from the window's back buffer just before
    // the swap; a null image until the context has passed its check on the shown window.
    QImage grabFramebuffer();

signals:
    void contextCreated();
    void resized();
    void painting();
    void frameSwapped();
    // The context cannot draw the scene on this window, for the reason given; nothing is drawn.
    void failed(const QString& problem);

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool initialize();
    void render();

    QOpenGLContext* m_context = nullptr;
    bool m_valid = false;
    bool m_failed = false;
    bool m_grabbing = false;
    bool m_toldNotCurrent = false;
    QImage m_grabbed;
};
