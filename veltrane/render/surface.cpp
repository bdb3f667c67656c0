// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "surface.h"

#include <QPaintEvent>
#include <QPainter>

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
    // The raster covers every pixel of the area, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& Surface::canvas()
{
    if (m_image.isNull())
        makeRaster();
    return m_image;
}

void Surface::makeRaster()
{
    const qreal ratio = devicePixelRatioF();
    m_image = QImage(size() * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
}

void Surface::followRatio()
{
    if (m_image.isNull() || m_image.devicePixelRatio() == devicePixelRatioF())
        return;
    makeRaster();
    emit rasterRemade();
}

void Surface::SetPenColour(const QColor& colour)
{
    canvas();
    m_pen = colour;
}

void Surface::SetBrushColour(const QColor& colour)
{
    canvas();
    m_brush = colour;
}

void Surface::markChanged()
{
    // A picture drawn again from within a paint is shown by that same paint.
    if (!m_painting)
        update();
}

bool Surface::event(QEvent* event)
{
    // A new ratio, on a move to another screen or under the window: the raster follows at once,
    // not only when it is next shown. Qt 6.4 has no event of its own for a new ratio, and tells
    // a widget of a move to another screen only by its internal one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
#else
    if (event->type() == QEvent::ScreenChangeInternal)
#endif
        followRatio();
    return QWidget::event(event);
}

void Surface::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    // Every change of ratio reaches the screen as a repaint at the new ratio, whatever told the
    // window of it: a first show on another screen, or a scale changed under the window.
    m_painting = true;
    followRatio();
    m_painting = false;
    // The raster is drawn whole at the area's origin, where its pixels meet the device pixels
    // one to one; the paint's clip keeps the copy to the region being repainted.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}
