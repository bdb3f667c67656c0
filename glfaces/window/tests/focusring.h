// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

// Checks a picture of a scroll bar for the focus ring: a band of `ring` colour, `width` device
// pixels wide, round the whole edge of the picture. With `focused` every pixel of the band must
// be of that colour; without, none may be. Returns what is wrong, empty when nothing is.
inline QStringList focusRingFaults(const QImage& shot, QColor ring, int width, bool focused)
{
    QStringList faults;
    int inBand = 0, ringColoured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const bool band
                = x < width || y < width || x >= shot.width() - width || y >= shot.height() - width;
            if (!band)
                continue;
            ++inBand;
            if (shot.pixelColor(x, y).rgb() == ring.rgb())
                ++ringColoured;
            else if (focused && faults.size() < 4)
                faults << QStringLiteral("(%1, %2) is %3")
                              .arg(x)
                              .arg(y)
                              .arg(shot.pixelColor(x, y).name());
        }
    if (inBand == 0)
        faults << QStringLiteral("a %1 x %2 picture has no edge %3 pixels wide")
                      .arg(shot.width())
                      .arg(shot.height())
                      .arg(width);
    else if (focused ? ringColoured != inBand : ringColoured != 0)
        faults << QStringLiteral("%1 of the edge's %2 pixels are of the ring's colour %3")
                      .arg(ringColoured)
                      .arg(inBand)
                      .arg(ring.name());
    return faults;
}
