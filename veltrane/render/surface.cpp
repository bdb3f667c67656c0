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
    if (m_image.isNull()) {
        const qreal ratio = devicePixelRatioF();
        m_image = QImage(size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::white);
    }
    return m_image;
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

void Surface::markChanged() { update(); }

void Surface::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    painter.drawImage(
        area, m_image, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}
