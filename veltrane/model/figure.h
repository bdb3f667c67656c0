// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <utility>

// The box figure: seven boxes of eight vertices (0..55) and two antenna strokes (56..59).
// Entries 60..64 are spare: never loaded, always zero, always projected to (0, 0).
// Model space: X right, Y up, Z receding; one unit is one pixel.
inline constexpr int VertexCount = 65;
inline constexpr int FigureVertexCount = 60;

// Process-wide figure state, written only by the viewer's commands.
extern double VertexX[VertexCount];
extern double VertexY[VertexCount];
extern double VertexZ[VertexCount];
extern std::int32_t ScreenX[VertexCount];
extern std::int32_t ScreenY[VertexCount];
extern double StepAngle;

enum class Axis { X, Y, Z };

// Writes entries 0..59 of the vertex arrays with the initial pose.
void LoadInitialPose();

// Turns the pair (u, v) by `angle` radians; both results come from the old u and v.
std::pair<double, double> RotatePair(double angle, double u, double v);

// Oblique parallel projection onto the screen plane (before the renderer's offset).
std::pair<std::int32_t, std::int32_t> ProjectPoint(double x, double y, double z);

// Projects vertices 0 .. count-1 into ScreenX / ScreenY.
void ProjectAll(int count);

// One rotation step: StepAngle := angle, then every vertex in turn is rotated in the plane of
// `axis` and reprojected.
void TurnFigure(Axis axis, double angle);
