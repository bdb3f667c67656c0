// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The drawing area: it keeps a raster of its own size and shows it. The raster is made the first
// time the canvas is used and is drawn on only through the canvas; painting the widget only
// copies the raster to the screen, so an uncovered window recomputes nothing.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
};
