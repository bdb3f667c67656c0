#pragma once

#include <QOpenGLWidget>

// The OpenGL drawing surface and its rendering context. It keeps Qt's split of the work and
// hands each part to whoever connects: the one-time state once the context exists, the camera
// when the surface gets a new size, the scene at every paint. Each signal comes with the
// context current and the viewport already set to the whole surface in device pixels.
class GLSurface : public QOpenGLWidget {
    Q_OBJECT

public:
    using QOpenGLWidget::QOpenGLWidget;

signals:
    void contextCreated();
    void resized();
    void painting();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
};
