// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The drawing area: it keeps a raster of its own size and shows it. The raster is made the first
// time the canvas is used and is drawn on only through the canvas; painting the widget only
// copies the raster to the screen, so an uncovered window recomputes nothing.
//
// The raster has one pixel for every device pixel of the screen the area is shown on. When the
// area comes to a screen of another device-pixel ratio (shown first on another screen than the
// one it was made for, moved to another screen, or its screen's scale changed), the raster is
// made again, blank, for the new ratio, and rasterRemade asks its owner to draw the picture
// again before it is shown.
class Surface : public QWidget {
    Q_OBJECT

public:
    explicit Surface(QWidget* parent = nullptr);

    // The raster, made at the area's size (in device pixels) on first use.
    QImage& canvas();

    QColor penColour() const { return m_pen; }
    QColor brushColour() const { return m_brush; }
    void SetPenColour(const QColor& colour);
    void SetBrushColour(const QColor& colour);

    // Schedules a repaint of the area; the raster is copied to the screen after the current
    // command has returned.
    void markChanged();

signals:
    // The raster has just been made again for a new device-pixel ratio and holds only white.
    void rasterRemade();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void makeRaster();
    void followRatio();

    QImage m_image;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
    bool m_painting = false;
};
