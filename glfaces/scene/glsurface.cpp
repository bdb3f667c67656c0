#include "glsurface.h"

// The context is made anew when the surface moves to another top-level window, so whoever
// listens to contextCreated sets the one-time state again; Qt then sends a resize as well.
void GLSurface::initializeGL() { emit contextCreated(); }

void GLSurface::resizeGL(int, int) { emit resized(); }

void GLSurface::paintGL() { emit painting(); }
