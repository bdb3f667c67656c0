// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "scene.h"

#include <GL/gl.h>

#include <array>

namespace {

struct Triple {
    GLfloat x, y, z;
};

struct Quad {
    Triple colour;
    Triple normal;
    std::array<Triple, 4> vertices;
};

// The front (z = +1), left (x = -1) and top (y = +1) faces; the other three are never drawn.
const std::array<Quad, 3> Quads { {
    { { 1.0f, 0.5f, 0.0f }, { 0.0f, 0.0f, 1.0f },
        { { { 1.0f, 1.0f, 1.0f }, { -1.0f, 1.0f, 1.0f }, { -1.0f, -1.0f, 1.0f },
            { 1.0f, -1.0f, 1.0f } } } },
    { { 1.0f, 0.5f, 1.0f }, { -1.0f, 0.0f, 0.0f },
        { { { -1.0f, 1.0f, 1.0f }, { -1.0f, 1.0f, -1.0f }, { -1.0f, -1.0f, -1.0f },
            { -1.0f, -1.0f, 1.0f } } } },
    { { 1.0f, 1.0f, 0.0f }, { 0.0f, 1.0f, 0.0f },
        { { { -1.0f, 1.0f, -1.0f }, { -1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f },
            { 1.0f, 1.0f, -1.0f } } } },
} };

} // namespace

void InitGLState()
{
    glClearColor(0.5f, 0.5f, 0.7f, 1.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
}

void ResetCamera(const std::function<void()>& requestRepaint)
{
    // The frustum is square whatever the drawing area's shape, so the picture stretches with it.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1.0, 1.0, -1.0, 1.0, 3.0, 12.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, -0.5f, -9.5f);
    if (requestRepaint)
        requestRepaint();
}

void PaintScene(int angle1, int angle2)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The turns go onto a copy of the camera's transform, so a repaint that comes without a new
    // camera (the window was uncovered) shows the same angles instead of turning further.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glRotatef(GLfloat(angle1), 0.0f, 1.0f, 0.0f);
    glRotatef(GLfloat(angle2), 1.0f, 0.0f, 0.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(50.0f, 0.0f, 1.0f, 0.0f);

    for (const Quad& quad : Quads) {
        glColor3f(quad.colour.x, quad.colour.y, quad.colour.z);
        glBegin(GL_QUADS);
        glNormal3f(quad.normal.x, quad.normal.y, quad.normal.z);
        for (const Triple& vertex : quad.vertices)
            glVertex3f(vertex.x, vertex.y, vertex.z);
        glEnd();
    }
    glPopMatrix();
}
