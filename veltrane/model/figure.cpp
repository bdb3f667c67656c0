// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "figure.h"

#include <cmath>
#include <limits>
#include <tuple>

double VertexX[VertexCount];
double VertexY[VertexCount];
double VertexZ[VertexCount];
std::int32_t ScreenX[VertexCount];
std::int32_t ScreenY[VertexCount];
double StepAngle;

namespace {

// Intermediate results carry a 64-bit significand and are rounded to double only when a
// coordinate is stored. On x86-64 long double is the x87 extended format, of exactly that
// significand. Where it is wider (AArch64's long double is IEEE binary128, of 113 bits), every
// intermediate result is rounded to 64 bits on its own, as the x87 unit rounds it, so that the
// figure comes out the same to the last bit on either machine. (There a result is rounded twice,
// to 113 bits and then to 64, which can differ from one rounding only where the bits in between
// happen to make a tie: about one result in 2^48.)
using Wide = long double;
static_assert(std::numeric_limits<Wide>::digits >= 64);

// A result rounded to a 64-bit significand, to nearest with ties to even.
Wide extended(Wide value)
{
    if constexpr (std::numeric_limits<Wide>::digits > 64) {
        int exponent = 0;
        const Wide fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
        // The significand as a whole number of 64 bits, the rest below the point: rint rounds
        // it away in the default mode, to nearest, ties to even; ldexp scales it back exactly.
        return std::ldexp(std::rint(std::ldexp(fraction, 64)), exponent - 64);
    }
    return value;
}

// The depth axis leans at 45 radians, not degrees: about 58.3 degrees above the X axis. The cosine
// and sine to 64 bits (0.52532198881772973, 0.85090352453411844), written in hexadecimal so that
// every long double format holds them exactly.
constexpr Wide Cos45 = 0x8.67b8079d781f7a8p-4L;
constexpr Wide Sin45 = 0xd.9d4d039ecd8181ep-4L;

struct Box {
    double xa, xb, ya, yb, za, zb;
};

// The pairs are kept in the order given, not smallest first: the legs' yb lies below ya, and the
// left arm's xb lies left of xa.
constexpr Box Boxes[7] = {
    { 0, 100, 0, 150, 0, 100 }, // torso
    { 30, 70, 150, 170, 30, 70 }, // neck
    { 10, 90, 170, 210, 0, 100 }, // head
    { 20, 40, 0, -130, 35, 65 }, // leg
    { 60, 80, 0, -130, 35, 65 }, // leg
    { 0, -130, 120, 140, 35, 65 }, // arm towards -X
    { 100, 230, 120, 140, 35, 65 }, // arm towards +X
};

// Local vertices 0..3 take xa, 4..7 take xb; both halves walk the same Y/Z corners: whether the
// vertex takes yb rather than ya, and zb rather than za.
constexpr bool CornerY[4] = { false, false, true, true };
constexpr bool CornerZ[4] = { false, true, true, false };

struct Point {
    double x, y, z;
};

constexpr Point Antennas[4] = {
    { 35, 210, 50 },
    { 0, 250, 50 },
    { 65, 210, 50 },
    { 100, 250, 50 },
};

std::int32_t roundHalfEven(Wide value)
{
    // lrint rounds in the current rounding mode, which is round-half-to-even by default, and
    // converts in one step. (nearbyint and a cast round the same way, but nearbyint saves and
    // restores the floating-point environment at every call and the cast switches the x87 unit
    // to truncation and back: together they made TurnFigure take eight times as long.)
    return static_cast<std::int32_t>(std::lrint(value));
}

void projectVertex(int i)
{
    const auto [sx, sy] = ProjectPoint(VertexX[i], VertexY[i], VertexZ[i]);
    ScreenX[i] = sx;
    ScreenY[i] = sy;
}

} // namespace

void LoadInitialPose()
{
    for (int k = 0; k < 7; ++k) {
        const Box& b = Boxes[k];
        for (int j = 0; j < 8; ++j) {
            const int i = 8 * k + j;
            VertexX[i] = j < 4 ? b.xa : b.xb;
            VertexY[i] = CornerY[j % 4] ? b.yb : b.ya;
            VertexZ[i] = CornerZ[j % 4] ? b.zb : b.za;
        }
    }
    for (int a = 0; a < 4; ++a) {
        VertexX[56 + a] = Antennas[a].x;
        VertexY[56 + a] = Antennas[a].y;
        VertexZ[56 + a] = Antennas[a].z;
    }
}

std::pair<double, double> RotatePair(double angle, double u, double v)
{
    const Wide c = extended(std::cos(Wide(angle)));
    const Wide s = extended(std::sin(Wide(angle)));
    const Wide wu = u, wv = v;
    return { static_cast<double>(extended(extended(wu * c) - extended(wv * s))),
        static_cast<double>(extended(extended(wv * c) + extended(wu * s))) };
}

std::pair<std::int32_t, std::int32_t> ProjectPoint(double x, double y, double z)
{
    // Oblique parallel projection: depth recedes along the 45-radian direction, foreshortened to
    // a quarter.
    const Wide t = Wide(z) * 0.5L * 0.5L; // exact: a quarter
    return { roundHalfEven(extended(Wide(x) + extended(Cos45 * t))),
        roundHalfEven(extended(Wide(y) + extended(Sin45 * t))) };
}

void ProjectAll(int count)
{
    for (int i = 0; i < count; ++i)
        projectVertex(i);
}

void TurnFigure(Axis axis, double angle)
{
    StepAngle = angle;
    for (int i = 0; i < VertexCount; ++i) {
        double* u;
        double* v;
        switch (axis) {
        case Axis::X:
            u = &VertexY[i], v = &VertexZ[i];
            break;
        case Axis::Y:
            u = &VertexZ[i], v = &VertexX[i];
            break;
        case Axis::Z:
        default:
            u = &VertexX[i], v = &VertexY[i];
            break;
        }
        std::tie(*u, *v) = RotatePair(StepAngle, *u, *v);
        projectVertex(i);
    }
}
